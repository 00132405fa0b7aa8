# The last arena from story saves (tests/routes/level_39*.yaml); the whole fight runs on a fixed
# random seed, so it plays the same way every time.
add_test(NAME route_level_39_pistol
  COMMAND playtest run ${routes}/level_39_pistol.yaml --save ${routes}/level_39_pistol_save.json --language cn)
set_tests_properties(route_level_39_pistol PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME route_level_39_pistol_touch
  COMMAND playtest run ${routes}/level_39_pistol_touch.yaml --save ${routes}/level_39_pistol_save.json --language cn --platform android)
set_tests_properties(route_level_39_pistol_touch PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME route_level_39
  COMMAND playtest run ${routes}/level_39.yaml --save ${routes}/level_39_save.json --language cn --seed 39)
set_tests_properties(route_level_39 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
