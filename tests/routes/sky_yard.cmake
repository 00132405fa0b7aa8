# The sky yard through one whole day by keys (tests/routes/sky_yard.yaml), from a save with three
# grenades; with --seed 3 its weather draw is rain.
add_test(NAME route_sky_yard COMMAND playtest run ${routes}/sky_yard.yaml --save ${routes}/sky_yard_save.json)
set_tests_properties(route_sky_yard PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME route_sky_yard_rain COMMAND playtest run ${routes}/sky_yard.yaml --save ${routes}/sky_yard_save.json --seed 3)
set_tests_properties(route_sky_yard_rain PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
# Random keys and clicks under the whole sky: a run that logs an error fails.
add_test(NAME playtest_monkey_sky_yard COMMAND playtest monkey sky_yard --frames 3000)
set_tests_properties(playtest_monkey_sky_yard PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
