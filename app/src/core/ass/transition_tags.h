#pragma once

#include "core/ass/ass_model.h"
#include "core/ass/transition_spec.h"

#include <QString>

namespace kolvane {

// A number as generated tags write it: rounded to two decimals, plain
// notation, no trailing zeros ("960", "1.15", "-0.5"). Non-finite values,
// which only a broken style can hold, are written as 0.
[[nodiscard]] QString formatTagNumber(double value);

// round(num / den), halves away from zero; den > 0.
[[nodiscard]] qint64 roundedDivision(qint64 num, qint64 den);

// Everything the generated block depends on.
struct GeneratedTagsInput
{
    TransitionSpec spec; // normalized
    qint64 inMs = 0;     // fitted to the line
    qint64 outMs = 0;
    qint64 lineMs = 0; // not negative
    const QString *body = nullptr;
    const AssEvent *event = nullptr;
    const AssStyle *style = nullptr;
    const AssScriptInfo *info = nullptr;
};

// The content of the generated block, without braces.
[[nodiscard]] QString generatedTags(const GeneratedTagsInput &in);

} // namespace kolvane
