# The switch yard by keys and by touches (tests/routes/switch_yard.yaml, switch_yard_touch.yaml).
add_test(NAME route_switch_yard COMMAND playtest run ${routes}/switch_yard.yaml --language cn)
set_tests_properties(route_switch_yard PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME route_switch_yard_touch COMMAND playtest run ${routes}/switch_yard_touch.yaml --language cn --platform android)
set_tests_properties(route_switch_yard_touch PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
