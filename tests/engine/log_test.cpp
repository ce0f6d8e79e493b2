#include "engine/scene/log.h"

#include <gtest/gtest.h>

using engine::Log;

TEST(Log, JoinsItsArgumentsAsTheyStand) {
    EXPECT_EQ(Log::Join("GetImage _NO_KEY_ =", 3, " ok=", true), "GetImage _NO_KEY_ =3 ok=True");
}
