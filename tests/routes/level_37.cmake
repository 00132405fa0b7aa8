# The power station's run ahead of the walls, by keys and on a phone by touches
# (tests/routes/level_37.yaml, level_37_touch.yaml).
add_test(NAME route_level_37
  COMMAND playtest run ${routes}/level_37.yaml --save ${routes}/level_37_save.json --language en)
set_tests_properties(route_level_37 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME route_level_37_touch
  COMMAND playtest run ${routes}/level_37_touch.yaml --save ${routes}/level_37_save.json --language tw --platform android)
set_tests_properties(route_level_37_touch PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
# And the walls catch a hero who stops (tests/routes/level_37_caught.yaml).
add_test(NAME route_level_37_caught
  COMMAND playtest run ${routes}/level_37_caught.yaml --save ${routes}/level_37_save.json --language en)
set_tests_properties(route_level_37_caught PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
