#pragma once

#include <QString>

struct AVFormatContext;

namespace kolvane {

// An opened media file; closes it when it goes. context() is null when the
// file did not open.
class MediaInput
{
public:
    explicit MediaInput(const QString &path);
    ~MediaInput();
    MediaInput(const MediaInput &) = delete;
    MediaInput &operator=(const MediaInput &) = delete;

    [[nodiscard]] AVFormatContext *context() const { return m_context; }

private:
    AVFormatContext *m_context = nullptr;
};

} // namespace kolvane
