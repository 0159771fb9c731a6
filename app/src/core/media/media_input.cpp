/*
 * Owns a libavformat input context for one file: opened on construction, closed on destruction,
 * null when opening failed.
 */
#include "core/media/media_input.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
}

namespace kolvane {

MediaInput::MediaInput(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    if (avformat_open_input(&m_context, file.constData(), nullptr, nullptr) < 0)
        m_context = nullptr;
}

MediaInput::~MediaInput()
{
    if (m_context)
        avformat_close_input(&m_context);
}

} // namespace kolvane
