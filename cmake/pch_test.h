// Precompiled for every test executable: the project's common headers and GoogleTest.
#pragma once
#ifdef __cplusplus
#include "cmake/pch.h"
#include <gtest/gtest.h>
#include <gmock/gmock.h>
#endif
