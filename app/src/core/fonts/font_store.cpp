/*
 * Keeps the list of imported fonts in one database box, opened when first needed, as a JSON array
 * of path and family objects under one key. load decodes that key. When the key has never been
 * written, load calls migrate instead. migrate rebuilds the entries from the older "|"-joined path
 * list, asks the injected callback for each family, saves the new form and removes the old keys.
 * save encodes the whole list and replaces what was stored. decode and encode are static, so they
 * work without a box.
 */
#include "core/fonts/font_store.h"

#include "core/storage/box_database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kolvane {

QString ImportedFont::toString() const
{
    return family + QStringLiteral(" (") + path + QLatin1Char(')');
}

BoxFontStore::BoxFontStore(std::shared_ptr<BoxDatabase> boxes, FamilyOf familyOf)
    : m_boxes(std::move(boxes))
    , m_familyOf(std::move(familyOf))
{}

BoxFontStore::~BoxFontStore() = default;

Box *BoxFontStore::box()
{
    // The box is opened on first use and kept. Without a database, or while open yields nothing,
    // the call returns null and callers skip their work.
    if (!m_box && m_boxes)
        m_box = m_boxes->open(kBoxName);
    return m_box.get();
}

QList<ImportedFont> BoxFontStore::load()
{
    Box *store = box();
    if (!store)
        return {};
    // A stored key wins even when it decodes to an empty list, so migration runs only while the
    // key is absent.
    if (const std::optional<QString> json = store->get(kImportedKey))
        return decode(*json);
    return migrate();
}

QList<ImportedFont> BoxFontStore::migrate()
{
    QList<ImportedFont> fonts;
    // migrate is reached only from load after box() returned a box, so m_box is set here. For
    // example, "a.ttf||b.otf" gives two paths, and the empty part is skipped.
    const QString paths = m_box->get(kPathsKey).value_or(QString());
    for (const QString &path : paths.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // A path whose family the callback cannot tell is dropped, and so is every path when no
        // callback was given.
        if (const std::optional<QString> family = m_familyOf ? m_familyOf(path) : std::nullopt)
            fonts.append({path, *family});
    }
    // The new key is saved before the old keys are removed, so a later load finds it and does not
    // migrate again.
    save(fonts);
    m_box->remove(kPathsKey);
    m_box->remove(kFamiliesKey);
    return fonts;
}

void BoxFontStore::save(const QList<ImportedFont> &fonts)
{
    if (Box *store = box())
        store->put(kImportedKey, encode(fonts));
}

QList<ImportedFont> BoxFontStore::decode(const QString &json)
{
    QList<ImportedFont> fonts;
    // Invalid JSON, or a top level that is not an array, gives an empty array and so an empty
    // list.
    const QJsonArray array = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        const QJsonValue path = object.value(QLatin1String("path"));
        const QJsonValue family = object.value(QLatin1String("family"));
        if (path.isString() && family.isString())
            fonts.append({path.toString(), family.toString()});
    }
    return fonts;
}

QString BoxFontStore::encode(const QList<ImportedFont> &fonts)
{
    // Written by hand so that "path" comes before "family", as stored before.
    QStringList objects;
    for (const ImportedFont &font : fonts) {
        // Each string is serialized as a one-element compact array, e.g. ["a\"b"]. Cutting off the
        // brackets leaves the quoted, escaped JSON string.
        const QByteArray path = QJsonDocument(QJsonArray{font.path}).toJson(QJsonDocument::Compact);
        const QByteArray family
            = QJsonDocument(QJsonArray{font.family}).toJson(QJsonDocument::Compact);
        objects.append(QStringLiteral("{\"path\":%1,\"family\":%2}")
                           .arg(QString::fromUtf8(path.mid(1, path.size() - 2)),
                                QString::fromUtf8(family.mid(1, family.size() - 2))));
    }
    // An empty list encodes as "[]".
    return QLatin1Char('[') + objects.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace kolvane
