# Phones wider than 16:9 (20:9 and a low 1280 x 600), by touch (tests/routes/phone_wide.yaml).
foreach(window 2400x1080 1280x600)
  add_test(NAME route_phone_wide_${window}
    COMMAND playtest run ${routes}/phone_wide.yaml --save ${routes}/level_2_door_save.json --language en
            --platform android --window ${window})
  set_tests_properties(route_phone_wide_${window} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()
