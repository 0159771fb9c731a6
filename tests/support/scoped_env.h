#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace kolvane::test {

// Sets (or clears) one environment variable for its lifetime and then puts
// back whatever was there before, set or not, so a test never leaks a change
// into the tests after it.
class ScopedEnv
{
public:
    ScopedEnv(const char *name, std::optional<QByteArray> value)
        : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        apply(std::move(value));
    }
    ~ScopedEnv() { apply(std::move(m_old)); }

    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    void apply(std::optional<QByteArray> value)
    {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }

    const char *m_name;
    std::optional<QByteArray> m_old;
};

} // namespace kolvane::test
