# The laboratory and its two-stage boss fight, by keys and by touches (tests/routes/level_20.yaml,
# level_20_touch.yaml), from a save in main mission 20.
add_test(NAME route_level_20
  COMMAND playtest run ${routes}/level_20.yaml --save ${routes}/level_20_save.json --language cn)
set_tests_properties(route_level_20 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME route_level_20_touch
  COMMAND playtest run ${routes}/level_20_touch.yaml --save ${routes}/level_20_save.json --language cn --platform android)
set_tests_properties(route_level_20_touch PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
