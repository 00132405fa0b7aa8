# The snake pit from a story save to the way back to Level_11 (tests/routes/level_38.yaml).
add_test(NAME route_level_38
  COMMAND playtest run ${routes}/level_38.yaml --save ${routes}/level_38_save.json)
set_tests_properties(route_level_38 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
