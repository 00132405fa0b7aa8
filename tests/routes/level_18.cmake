# The power station from a story save through the giant's fight and out by the lift to Level_26,
# by keys and mouse and by touches (tests/routes/level_18.yaml, level_18_touch.yaml).
add_test(NAME route_level_18
  COMMAND playtest run ${routes}/level_18.yaml --save ${routes}/level_18_save.json --language en)
set_tests_properties(route_level_18 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME route_level_18_touch
  COMMAND playtest run ${routes}/level_18_touch.yaml --save ${routes}/level_18_save.json --language en --platform android)
set_tests_properties(route_level_18_touch PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
