# The old church in main mission 8: nave, crypt, the bug queen's two forms, her blood and the way
# back into the tunnel, with keys and the mouse (tests/routes/level_4.yaml) and with touches
# (tests/routes/level_4_touch.yaml).
add_test(NAME route_level_4
  COMMAND playtest run ${routes}/level_4.yaml --save ${routes}/level_4_save.json --language cn)
add_test(NAME route_level_4_touch
  COMMAND playtest run ${routes}/level_4_touch.yaml --save ${routes}/level_4_save.json --language cn --platform android)
set_tests_properties(route_level_4 route_level_4_touch PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
