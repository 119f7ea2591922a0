# One fuzz target's regression run, as the tests run it:
#   cmake -DFUZZER=<program> -DCORPUS=<committed corpus> -DWORK=<scratch folder>
#         -DRUNS=<inputs> -P FuzzRegression.cmake
# The same seed, the same seeds in the same order and the same number of
# inputs give the same inputs on every run and every machine: the run fails
# on what the code does, never on what a random search happened to find.
# The committed corpus is only read; what the run adds goes to WORK, which is
# made anew each time.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/found ${WORK}/seeds)
# The seeds are copied under numbered names in the order of their names: the
# file system's order of a folder differs between machines.
file(GLOB seeds LIST_DIRECTORIES false ${CORPUS}/*)
list(SORT seeds)
set(seed_list "")
set(n 1000)
foreach(seed ${seeds})
  math(EXPR n "${n} + 1")
  file(COPY_FILE ${seed} ${WORK}/seeds/${n})
  list(APPEND seed_list seeds/${n})
endforeach()
list(JOIN seed_list "," seed_inputs)
file(CREATE_LINK ${FUZZER} ${WORK}/fuzzer SYMBOLIC)

# The fuzzer hashes code addresses into its table of compared values, and
# compared pointers become values it tries: the same seed takes the same path
# only when nothing moves between runs. So the addresses are not randomised,
# the program starts from the same folder, name and environment wherever the
# build lies, and no thread of its own watches the memory (its allocations
# would race with the fuzzer's); a single allocation is still limited.
# Descriptors the caller left open would shift the numbers the program's own
# files get, and those are compared too: all but the three standard ones are
# closed first.
set(close_inherited [=[
for fd in $(ls /proc/$$/fd)
do
  if [ "$fd" -gt 2 ]
  then
    eval "exec $fd>&-"
  fi
done
exec "$@"]=])
set(fuzz /bin/bash -c ${close_inherited} bash env -i ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
         ./fuzzer -seed=1 -runs=${RUNS} -reload=0 -purge_allocator_interval=-1 -timeout=30 -rss_limit_mb=0 -malloc_limit_mb=2048
         -print_final_stats=1 -artifact_prefix=./)
find_program(SETARCH setarch)
set(fixed_addresses FALSE)
if(SETARCH)
  execute_process(COMMAND ${SETARCH} -R true RESULT_VARIABLE setarch_status OUTPUT_QUIET ERROR_QUIET)
  if(setarch_status EQUAL 0)
    set(fixed_addresses TRUE)
  endif()
endif()
if(fixed_addresses)
  execute_process(COMMAND ${SETARCH} -R ${fuzz} -seed_inputs=${seed_inputs} found
                  WORKING_DIRECTORY ${WORK} INPUT_FILE /dev/null RESULT_VARIABLE status)
else()
  # Where randomisation cannot be turned off, the committed inputs are run,
  # each once, which is just as repeatable.
  message(WARNING "address randomisation cannot be turned off here: only the committed inputs are run")
  execute_process(COMMAND ${fuzz} ${seed_list} WORKING_DIRECTORY ${WORK} INPUT_FILE /dev/null RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0)
  file(GLOB artifacts ${WORK}/crash-* ${WORK}/leak-* ${WORK}/timeout-* ${WORK}/oom-*)
  message(FATAL_ERROR "the fuzz target failed (status ${status}); its input: ${artifacts}\n"
                      "Commit it to ${CORPUS}/ under a name that says what it found, with the mend.")
endif()
