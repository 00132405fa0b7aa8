# The power station from a story save to the giant's fight (tests/routes/level_18.yaml).
add_test(NAME route_level_18
  COMMAND playtest run ${routes}/level_18.yaml --save ${routes}/level_18_save.json)
set_tests_properties(route_level_18 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
