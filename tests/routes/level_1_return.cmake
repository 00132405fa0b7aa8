# Back into the tunnel after mission 1 and west past where the rubble stood (tests/routes/level_1_return.yaml).
add_test(NAME route_level_1_return
  COMMAND playtest run ${routes}/level_1_return.yaml --save ${routes}/level_1_return_save.json --language cn)
set_tests_properties(route_level_1_return PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
