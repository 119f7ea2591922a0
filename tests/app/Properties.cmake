# Read by ctest after the form tests that gtest_discover_tests found (it lists
# them in test_app_TESTS): they run on the offscreen platform in a UTF-8
# locale, and the random use, which runs for half a minute (longer under the
# sanitizers), is slow: it starts first, so that it does not run alone at the
# end.
foreach(test IN LISTS test_app_TESTS)
  set(labels form)
  set(cost 0)
  if(test MATCHES "^app\\.RandomUse\\.")
    list(APPEND labels slow)
    set(cost 1000)
  endif()
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" LABELS "${labels}"
                                          COST ${cost})
endforeach()
