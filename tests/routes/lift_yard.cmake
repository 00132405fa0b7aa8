# The lift yard by keys and mouse, and its lifts by touches (tests/routes/lift_yard.yaml,
# lift_yard_touch.yaml).
add_test(NAME route_lift_yard COMMAND playtest run ${routes}/lift_yard.yaml --language cn)
set_tests_properties(route_lift_yard PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME route_lift_yard_touch COMMAND playtest run ${routes}/lift_yard_touch.yaml --language cn --platform android)
set_tests_properties(route_lift_yard_touch PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
