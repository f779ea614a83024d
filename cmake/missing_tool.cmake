# SPDX-License-Identifier: MIT
# Stands in for a test tool that is not installed (TestTools.cmake): the test fails and says so.
message(FATAL_ERROR "not installed: $ENV{MISSING}")
