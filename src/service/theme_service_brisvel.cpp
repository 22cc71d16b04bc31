/*
 * Keeps settings as typed values in one box on disk and turns each failure into either an
 * exception or a four-line debug message. The templates in the base class encode a setting and
 * hand it to loadStored or saveStored. Those two work on the box that init opens, so init has to
 * come first; before it, a load answers with the default and a save is dropped, each with its
 * error lines. Opening problems leave init as StoreOpenError, whatever layer raised them. A load
 * checks the stored alternative against the expected kind before it returns it, because the
 * caller's decode takes that alternative out unchecked.
 */
#include "service/theme_service_brisvel.h"

#include "core/app_data_dir.h"
#include "service/brisvel_adapters.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QTimer>

#include <cmath>

namespace ostrivane {

namespace {

// Common shape of load and save errors. The value label is passed in with its own padding and
// colon, so that it lines up with the two fixed labels here.
void printStoreError(const char* headline, const QString& message, const QString& key, const char* valueLabel,
                     const QString& valueText)
{
    qDebug().noquote() << headline;
    qDebug().noquote() << QStringLiteral(" Error message ...... : ") + message;
    qDebug().noquote() << QStringLiteral(" Store key .......... : ") + key;
    qDebug().noquote() << QLatin1String(valueLabel) + valueText;
}

void printLoadError(const QString& message, const QString& key, const StoredValue& defaultValue)
{
    printStoreError("Brisvel load (get) ERROR", message, key, " defaultValue ....... : ", storedValueText(defaultValue));
}

void printSaveError(const QString& message, const QString& key, const QString& valueText)
{
    printStoreError("Brisvel save (put) ERROR", message, key, " Save value ......... : ", valueText);
}

// Names what was found, for the mismatch line in loadStored. The last branch serves the
// alternatives that carry a typeId; a new alternative without that field would not compile here.
QString kindText(const StoredValue& v)
{
    return std::visit(
        [](const auto& x) -> QString {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return QStringLiteral("null");
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return QStringLiteral("an integer");
            else if constexpr (std::is_same_v<T, double>)
                return QStringLiteral("a real number");
            else if constexpr (std::is_same_v<T, bool>)
                return QStringLiteral("a truth value");
            else if constexpr (std::is_same_v<T, QString>)
                return QStringLiteral("a text");
            else
                return brisvelAdapterTypeText(x.typeId);
        },
        v);
}

// Counterpart of kindText: the two must use the same words for the same kind, as both end up in
// one sentence, such as "stored an integer where a real number is expected".
QString expectedText(const StoredKind& k)
{
    switch (k.type) {
    case StoredKind::Type::Integer: return QStringLiteral("an integer");
    case StoredKind::Type::Real: return QStringLiteral("a real number");
    case StoredKind::Type::Bool: return QStringLiteral("a truth value");
    case StoredKind::Type::Text: return QStringLiteral("a text");
    case StoredKind::Type::Adapter: return brisvelAdapterTypeText(k.adapterTypeId);
    }
    return {};
}

// Tests the exact alternative, with no conversion. For adapter values the type id must agree too:
// a stored colour (151) does not satisfy a setting that expects ThemeMode (150), although both are
// AdapterValue. Null matches no kind, so loadStored settles null beforehand.
bool matches(const StoredValue& v, const StoredKind& k)
{
    switch (k.type) {
    case StoredKind::Type::Integer: return std::holds_alternative<std::int64_t>(v);
    case StoredKind::Type::Real: return std::holds_alternative<double>(v);
    case StoredKind::Type::Bool: return std::holds_alternative<bool>(v);
    case StoredKind::Type::Text: return std::holds_alternative<QString>(v);
    case StoredKind::Type::Adapter: {
        const auto* a = std::get_if<boxstore::AdapterValue>(&v);
        return a && a->typeId == k.adapterTypeId;
    }
    }
    return false;
}

} // namespace

QString storedValueText(const StoredValue& value)
{
    return std::visit(
        [](const auto& x) -> QString {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return QStringLiteral("null");
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return QString::number(x);
            } else if constexpr (std::is_same_v<T, double>) {
                // Whole numbers keep one decimal so that a real is not mistaken for an integer:
                // 12.0 gives "12.0", where the shortest form would give "12". From 1e15 up, and
                // for infinities and NaN, the shortest form below is used; 0.25 also goes there
                // and gives "0.25".
                if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e15)
                    return QString::number(x, 'f', 1);
                return QString::number(x, 'g', QLocale::FloatingPointShortest);
            } else if constexpr (std::is_same_v<T, bool>) {
                return x ? QStringLiteral("true") : QStringLiteral("false");
            } else if constexpr (std::is_same_v<T, QString>) {
                return x;
            } else {
                return brisvelAdapterValueText(x.typeId, x.raw);
            }
        },
        value);
}

// A null file layer is replaced by the POSIX one, so m_files can be passed to openBox as it is.
ThemeServiceBrisvel::ThemeServiceBrisvel(const QString& boxName, std::shared_ptr<boxstore::FileLayer> files)
    : m_boxName(boxName), m_files(files ? std::move(files) : boxstore::FileLayer::posix())
{
}

ThemeServiceBrisvel::~ThemeServiceBrisvel()
{
    // Pending writes complete (and may print) while the service still exists.
    _brisvelBox.reset();
}

void ThemeServiceBrisvel::registerBrisvelAdapters()
{
    registerBrisvelAdapterSet(m_store);
}

void ThemeServiceBrisvel::init()
{
    using Reason = StoreOpenError::Reason;
    // Checked before anything else, so a repeated call leaves the open box and the adapters as
    // they are.
    if (_brisvelBox)
        throw StoreOpenError(Reason::Io, QStringLiteral("The settings store is already open."));
    // Adapters go in before openBox, so the box has them from the first record it reads.
    try {
        registerBrisvelAdapters();
    } catch (const boxstore::BoxError& e) {
        throw StoreOpenError(Reason::Io, e.message());
    }

    QString dir;
    try {
        dir = getAppDataDir();
    } catch (const AppDataDirError& e) {
        throw StoreOpenError(Reason::NoDirectory,
                             QStringLiteral("The settings folder is not available: %1.").arg(QString::fromUtf8(e.what())));
    }
    m_store.setHome(dir);

    try {
        // Assigned only when openBox returns. After an exception the pointer stays null, and the
        // service goes on answering with defaults.
        _brisvelBox = m_store.openBox(m_boxName, m_files);
    } catch (const boxstore::BoxError& e) {
        // Only a held lock and an undecodable file have wording of their own; the remaining kinds
        // share the general message, which includes the box's own text. The path travels along in
        // all three cases.
        switch (e.kind()) {
        case boxstore::BoxError::Kind::LockHeld:
            throw StoreOpenError(Reason::AlreadyRunning, QStringLiteral("Ostrivane is already running"), e.path());
        case boxstore::BoxError::Kind::Undecodable:
            throw StoreOpenError(Reason::DamagedFile,
                                 QStringLiteral("The settings file %1 cannot be read. Move it aside to start with default settings.")
                                     .arg(e.path()),
                                 e.path());
        default:
            throw StoreOpenError(Reason::Io, QStringLiteral("The settings cannot be opened: %1").arg(e.message()), e.path());
        }
    }
}

StoredValue ThemeServiceBrisvel::loadStored(const QString& key, const StoredValue& defaultValue, const StoredKind& kind)
{
    if (!_brisvelBox) {
        printLoadError(QStringLiteral("the settings box is not open"), key, defaultValue);
        return defaultValue;
    }
    const std::optional<StoredValue> stored = _brisvelBox->get(key);
    // A key that was never stored is the normal first-run case, so the default is given without
    // error lines.
    if (!stored)
        return defaultValue;
    // Null is decided before the kind check, since matches would reject it even for a nullable
    // setting.
    if (boxstore::isNull(*stored)) {
        if (kind.nullable)
            return *stored;
        printLoadError(QStringLiteral("stored null, but %1 cannot be null").arg(key), key, defaultValue);
        return defaultValue;
    }
    // Also ahead of the kind check, so that the message can give the raw index and its type
    // instead of a plain mismatch.
    if (const auto* damaged = std::get_if<boxstore::DamagedValue>(&*stored)) {
        printLoadError(QStringLiteral("stored index %1 is not a member of %2")
                           .arg(damaged->raw)
                           .arg(brisvelAdapterTypeText(damaged->typeId)),
                       key, defaultValue);
        return defaultValue;
    }
    if (!matches(*stored, kind)) {
        printLoadError(QStringLiteral("stored %1 where %2 is expected").arg(kindText(*stored), expectedText(kind)), key,
                       defaultValue);
        return defaultValue;
    }
    return *stored;
}

void ThemeServiceBrisvel::saveStored(const QString& key, const StoredValue& value)
{
    // The text is made now and captured by value below, so a late error line shows the value of
    // this call even if the setting has changed again since.
    const QString valueText = storedValueText(value);
    if (!_brisvelBox) {
        // The timer needs an application object and its event loop; without one the lines are
        // printed directly, which is the one case where they appear before the caller has
        // returned.
        const QString message = QStringLiteral("the settings box is not open");
        // Like every save failure, reported after the caller has returned.
        if (auto* app = QCoreApplication::instance())
            QTimer::singleShot(0, app, [message, key, valueText] { printSaveError(message, key, valueText); });
        else
            printSaveError(message, key, valueText);
        return;
    }
    // The callback holds copies and no pointer to the service, so it stays valid however late the
    // box calls it.
    _brisvelBox->put(key, value, [key, valueText](const std::optional<boxstore::BoxError>& error) {
        if (error)
            printSaveError(error->message(), key, valueText);
    });
}

} // namespace ostrivane
