# The defence yard: a fallen tower rebuilt for 10 gold, a wave held, the tower still standing after
# going out and back in (tests/routes/defence_yard.yaml).
add_test(NAME route_defence_yard
  COMMAND playtest run ${routes}/defence_yard.yaml --save ${routes}/defence_yard_save.json --language cn)
set_tests_properties(route_defence_yard PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
