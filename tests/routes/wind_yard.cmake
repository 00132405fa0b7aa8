# The wind yard by keys from a save with two power cells (tests/routes/wind_yard.yaml).
add_test(NAME route_wind_yard COMMAND playtest run ${routes}/wind_yard.yaml --save ${routes}/wind_yard_save.json --language cn)
set_tests_properties(route_wind_yard PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
