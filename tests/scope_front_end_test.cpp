// The picture's settings as the front ends build them from Korva's
// parameters: each parameter reaches its own field and no other.

#include "KorvaAudioProcessor.h"
#include "scope_front_end.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
struct settings_case
{
    const char* id;
    float KorvaScopePicture::settings::* field;
};

const settings_case settings_cases[] = {
    { "xy", &KorvaScopePicture::settings::xy },
    { "time", &KorvaScopePicture::settings::time },
    { "timexy", &KorvaScopePicture::settings::timexy },
    { "scale", &KorvaScopePicture::settings::scale },
    { "sync", &KorvaScopePicture::settings::sync },
    { "grid", &KorvaScopePicture::settings::grid },
    { "hue", &KorvaScopePicture::settings::hue },
    { "saturation", &KorvaScopePicture::settings::saturation },
    { "value", &KorvaScopePicture::settings::value },
};
} // namespace

TEST (ScopeFrontEnd, EachParameterReachesItsOwnFieldOfThePictureSettings)
{
    for (const auto& c : settings_cases)
    {
        KorvaAudioProcessor p;
        for (auto* parameter : p.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
                ranged->setValueNotifyingHost (ranged->getDefaultValue());
        const auto before = korva::picture_settings_of (p);

        // Away from its default: a toggle or choice to its other end, a
        // continuous parameter to a value no default has.
        auto& parameter = *p.tree_state.getParameter (c.id);
        parameter.setValueNotifyingHost (parameter.getDefaultValue() < 0.5f ? 1.0f : 0.0f);
        if (parameter.getNumSteps() > 2 && ! parameter.isDiscrete())
            parameter.setValueNotifyingHost (0.3125f);
        const float now = parameter.getValue();
        ASSERT_NE (now, parameter.getDefaultValue()) << c.id;

        const auto after = korva::picture_settings_of (p);
        EXPECT_EQ (after.*c.field, now) << c.id;
        for (const auto& other : settings_cases)
        {
            if (other.field != c.field)
            {
                EXPECT_EQ (after.*other.field, before.*other.field) << c.id << " moved " << other.id;
            }
        }
    }
}

TEST (ScopeFrontEnd, SettingsFromValuesAskForEveryDrawnParameterByIndex)
{
    // Values that tell the parameters apart: index k gives k / 16.
    std::vector<int> asked;
    const auto s = korva::picture_settings_from ([&] (korva::param_index k) {
        asked.push_back (k);
        return (float) k / 16.0f;
    });
    for (const auto& c : settings_cases)
    {
        int index = -1;
        for (int k = 0; k < korva::param_total; ++k)
            if (juce::String (korva::parameters[k].id) == c.id)
                index = k;
        ASSERT_GE (index, 0) << c.id;
        EXPECT_EQ (s.*c.field, (float) index / 16.0f) << c.id;
    }
    // "hold" freezes the capture, not the picture: it is never asked for.
    EXPECT_EQ (std::count (asked.begin(), asked.end(), korva::p_hold), 0);
}
