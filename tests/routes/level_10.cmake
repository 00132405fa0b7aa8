# The power station's gun chase from a game continued there, by keys and by touches
# (tests/routes/level_10.yaml, level_10_touch.yaml).
add_test(NAME route_level_10
  COMMAND playtest run ${routes}/level_10.yaml --save ${routes}/level_10_save.json --language cn)
set_tests_properties(route_level_10 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME route_level_10_touch
  COMMAND playtest run ${routes}/level_10_touch.yaml --save ${routes}/level_10_save.json --language cn --platform android)
set_tests_properties(route_level_10_touch PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
