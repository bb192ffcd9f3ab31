# Makes the key pair of the update test's releases with the project's bundle tool, at build
# time, so that no key is ever checked in: the secret half signs the test bundles, and a header
# gives the test copies of the program the public half.
#   cmake -DMAKE_BUNDLE=<tool> -DSECRET_KEY=<file> -DHEADER=<file> -P update_test_key.cmake
file(REMOVE "${SECRET_KEY}")
execute_process(COMMAND "${MAKE_BUNDLE}" --generate-key "${SECRET_KEY}"
                OUTPUT_VARIABLE public_key OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed)
if(failed OR NOT public_key MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "vorn_make_bundle made no key pair: ${failed}")
endif()
file(WRITE "${HEADER}.new"
     "#pragma once\n\n// Made by the build for the update test; never commit it.\n"
     "#define VORN_TEST_RELEASE_PUBLIC_KEY \"${public_key}\"\n")
file(RENAME "${HEADER}.new" "${HEADER}")
