# Chapter one of the story from a new game in a fresh data folder, by keys and mouse, to main
# mission 6 (tests/routes/story/chapter_1.yaml). The run also compares its end save with the kept
# one (story/saves/chapter_1.json), which the next chapter starts from; `playtest run ...
# --end-save FILE --keep-end-save` writes it anew.
add_test(NAME route_story_chapter_1
  COMMAND playtest run ${routes}/story/chapter_1.yaml --language en --end-save ${routes}/story/saves/chapter_1.json)
set_tests_properties(route_story_chapter_1 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 900)
# The same chapter on a phone by touches, in Traditional Chinese (tests/routes/story/chapter_1_touch.yaml);
# its end save is kept apart, since a touch player fires and picks up otherwise.
add_test(NAME route_story_chapter_1_touch
  COMMAND playtest run ${routes}/story/chapter_1_touch.yaml --platform android --language tw
          --end-save ${routes}/story/saves/chapter_1_touch.json)
set_tests_properties(route_story_chapter_1_touch PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 900)
