#pragma once
// GoogleTest and GoogleMock: every test source includes the first, and
// parsing them is most of a small test's compile time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
