# The sand cavern's boss fight from a story save (tests/routes/level_25.yaml).
add_test(NAME route_level_25
  COMMAND playtest run ${routes}/level_25.yaml --save ${routes}/level_25_save.json --language en)
set_tests_properties(route_level_25 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
