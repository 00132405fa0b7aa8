# The online mode's routes, played by tests/routes/online.sh against a game server of their own:
# a store, the server stopped and started again on the same database, the progress back in a
# fresh data folder, and the no-network pop-up. Included by tests/ui/CMakeLists.txt, where
# `routes` is this folder.
if(TARGET houndfall_server)
  add_test(NAME route_online
    COMMAND ${routes}/online.sh $<TARGET_FILE:playtest> $<TARGET_FILE:houndfall_server> ${CMAKE_SOURCE_DIR}/content)
  # The script bounds each of its steps well below this. It runs alone: its no-network step needs
  # the port it freed to stay free, and a busy machine's other tests open servers on ports of
  # their own choosing.
  set_tests_properties(route_online PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 120 RUN_SERIAL TRUE)
endif()
