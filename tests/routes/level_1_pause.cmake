# The pause layer opened from Level_1's HUD during the fire guide and during a fight, on the
# desktop and on a phone (tests/routes/level_1_pause.yaml, level_1_pause_touch.yaml).
add_test(NAME route_level_1_pause COMMAND playtest run ${routes}/level_1_pause.yaml --language cn)
set_tests_properties(route_level_1_pause PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME route_level_1_pause_touch
  COMMAND playtest run ${routes}/level_1_pause_touch.yaml --language cn --platform android)
set_tests_properties(route_level_1_pause_touch PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
