// Expectations on the project's error types and their texts.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/errors.h"

#define EXPECT_CALC_ERROR(statement, text)                       \
    do {                                                         \
        try {                                                    \
            (void)(statement);                                   \
            ADD_FAILURE() << #statement " raised nothing";       \
        } catch (const ::orvanta::CalculationError& e) {         \
            EXPECT_EQ(std::string(e.what()), std::string(text)); \
        }                                                        \
    } while (0)

#define EXPECT_ARITH_FAULT(statement, faultKind)                                        \
    do {                                                                                \
        try {                                                                           \
            (void)(statement);                                                          \
            ADD_FAILURE() << #statement " raised nothing";                              \
        } catch (const ::orvanta::ArithmeticFault& e) {                                 \
            EXPECT_EQ(e.kind(), ::orvanta::ArithmeticFaultKind::faultKind) << e.what(); \
        }                                                                               \
    } while (0)
