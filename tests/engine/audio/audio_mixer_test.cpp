/*
 * Tests how a mixer turns decibels into gains and how a group's gain is multiplied by those of the
 * groups above it. Volumes are set through named parameters, either in code or from a JSON layout.
 * A bad layout must give no mixer and a text that says which group is wrong and why.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/json/json.h"

namespace {

TEST(AudioMixerTest, DecibelsBecomeGainsWithMinusEightyAsSilence) {
    EXPECT_FLOAT_EQ(engine::AudioMixer::DecibelsToGain(0.0f), 1.0f);
    EXPECT_NEAR(engine::AudioMixer::DecibelsToGain(-6.0f), 0.501f, 0.001f);
    // A gain is 10 to the power of dB / 20, so -6 gives about 0.501 and -79.9 still about 0.0001.
    // At -80 the formula would also give 0.0001, but from there down the result is cut to exactly
    // 0.
    EXPECT_NEAR(engine::AudioMixer::DecibelsToGain(-79.9f), 0.0001f, 0.00001f);
    EXPECT_EQ(engine::AudioMixer::DecibelsToGain(-80.0f), 0.0f);
    EXPECT_EQ(engine::AudioMixer::DecibelsToGain(-200.0f), 0.0f);
}

TEST(AudioMixerTest, AGroupIsTurnedDownByItsOwnParameterAndEveryGroupAboveIt) {
    auto mixer = engine::AudioMixer::Create("Game");
    auto master = mixer->AddGroup("Master", nullptr, "MasterVolume", -6.0f);
    auto sfx = mixer->AddGroup("Sfx", master, "SfxVolume", -6.0f);
    // Ui is given no volume, so its own gain is 1 and it ends up with that of Sfx.
    auto quiet = mixer->AddGroup("Ui", sfx, "");
    // Gains multiply along the chain: 0.501 * 0.501 is about 0.251, the same as -12 dB.
    EXPECT_NEAR(sfx->Gain(), 0.251f, 0.001f);
    EXPECT_NEAR(quiet->Gain(), sfx->Gain(), 1e-6f);

    EXPECT_TRUE(mixer->SetFloat("SfxVolume", -80.0f));
    EXPECT_EQ(sfx->Gain(), 0.0f);
    // Silencing a group does not reach up to its parent.
    EXPECT_NEAR(master->Gain(), 0.501f, 0.001f);
    float value = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("SfxVolume", value));
    EXPECT_EQ(value, -80.0f);
    // Below silence is silence; a parameter the mixer lacks changes nothing.
    EXPECT_TRUE(mixer->SetFloat("SfxVolume", -300.0f));
    EXPECT_TRUE(mixer->GetFloat("SfxVolume", value));
    // The set of -300 succeeded, but the value was raised to -80 before it was stored.
    EXPECT_EQ(value, -80.0f);
    EXPECT_FALSE(mixer->SetFloat("Nope", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("Nope", value));
}

TEST(AudioMixerTest, ALayoutBuildsItsGroupsInOrder) {
    const auto layout = engine::ParseJson(R"({"name": "GameMixer", "groups": [
        {"name": "Master", "volumeParameter": "MasterVolume"},
        {"name": "Music", "parent": "Master", "volumeParameter": "MusicVolume", "volume": -10}]})");
    std::string error;
    const auto mixer = engine::AudioMixer::FromJson(layout, error);
    ASSERT_TRUE(mixer) << error;
    EXPECT_EQ(mixer->name, "GameMixer");
    // Stops on a wrong count, since the lookups below are dereferenced without a check.
    ASSERT_EQ(mixer->Groups().size(), 2u);
    // Parents are looked up among the groups listed so far, which is why Master has to come before
    // Music.
    EXPECT_EQ(mixer->FindGroup("Music")->parent, mixer->FindGroup("Master"));
    float value = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    // The volume in the layout becomes the starting value of the group's parameter.
    EXPECT_EQ(value, -10.0f);
}

struct BadLayout {
    const char* name;
    const char* json;
    const char* error;
};

void PrintTo(const BadLayout& c, std::ostream* os) { *os << c.name; }

class AudioMixerBadLayoutTest : public ::testing::TestWithParam<BadLayout> {};

TEST_P(AudioMixerBadLayoutTest, IsRefusedWithItsReason) {
    std::string error;
    // The texts are all valid JSON, so the refusal comes from FromJson and not from the parser.
    EXPECT_FALSE(engine::AudioMixer::FromJson(engine::ParseJson(GetParam().json), error));
    EXPECT_EQ(error, GetParam().error);
}

// Group numbers in the messages count from 0. In "twice" the second A is reported as group 1, and
// in "parent_later" group 0 is refused although its parent does appear after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioMixerBadLayoutTest,
    ::testing::Values(
        BadLayout{"not_an_object", "[]", "the mixer layout is not an object"},
        BadLayout{"no_groups", "{}", "the mixer layout has no \"groups\" array"},
        BadLayout{"unnamed", R"({"groups": [{"volume": 0}]})", "mixer group 0: no \"name\""},
        BadLayout{"twice", R"({"groups": [{"name": "A"}, {"name": "A"}]})",
                  "mixer group 1: a second group named \"A\""},
        BadLayout{"parent_later", R"({"groups": [{"name": "A", "parent": "B"}, {"name": "B"}]})",
                  "mixer group 0: its parent is not a group listed before it"},
        BadLayout{"volume_text", R"({"groups": [{"name": "A", "volumeParameter": "V", "volume": "loud"}]})",
                  "mixer group 0: \"volume\" is not a number"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
