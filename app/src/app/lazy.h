#pragma once

#include <functional>
#include <memory>

namespace kolvane {

// One shared instance, made by its factory on first use and kept for the run.
template<typename T> class Lazy
{
public:
    explicit Lazy(std::function<std::unique_ptr<T>()> make)
        : m_make(std::move(make))
    {}

    T &get()
    {
        if (!m_value)
            m_value = m_make();
        return *m_value;
    }
    [[nodiscard]] bool created() const { return m_value != nullptr; }

private:
    std::function<std::unique_ptr<T>()> m_make;
    std::unique_ptr<T> m_value;
};

} // namespace kolvane
