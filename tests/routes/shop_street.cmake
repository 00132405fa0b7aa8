# The shop test street from a save, with keys and mouse and again with touches on a phone.
add_test(NAME route_shop_street
  COMMAND playtest run ${routes}/shop_street.yaml --save ${routes}/shop_street_save.json --language en)
add_test(NAME route_shop_street_touch
  COMMAND playtest run ${routes}/shop_street_touch.yaml --save ${routes}/shop_street_save.json --language en --platform android)
set_tests_properties(route_shop_street route_shop_street_touch PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
