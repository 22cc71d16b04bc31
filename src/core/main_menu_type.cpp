/*
 * Converts menu members to and from their names and searches them by name. All of it rests on the
 * enumeration running from 0 without gaps, in step with the name table, so that an index can be
 * cast to a member.
 */
#include "core/main_menu_type.h"

namespace ostrivane {

QString mainMenuName(MainMenuType member)
{
    // The length has to be passed along: the view for register_ ends before the underscore, not at
    // a terminating null.
    const std::string_view name = memberName(member);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

std::optional<MainMenuType> mainMenuTypeFromName(QStringView name)
{
    const auto names = enumMemberNames(MainMenuType{});
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == QLatin1String(names[i].data(), qsizetype(names[i].size())))
            return static_cast<MainMenuType>(i);
    return std::nullopt;
}

QList<MainMenuType> allMainMenuTypes()
{
    QList<MainMenuType> out;
    out.reserve(memberCount<MainMenuType>());
    for (int i = 0; i < memberCount<MainMenuType>(); ++i)
        out << static_cast<MainMenuType>(i);
    return out;
}

QString capitalCase(QStringView identifier)
{
    QStringList words;
    QString word;
    for (const QChar c : identifier) {
        // Each capital starts a new word, so a run of capitals splits into single letters: "aBC"
        // gives "A B C".
        if (c.isUpper() && !word.isEmpty()) {
            words << word;
            word.clear();
        }
        word += c;
    }
    if (!word.isEmpty())
        words << word;
    for (QString& w : words)
        w = w.left(1).toUpper() + w.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

QList<MainMenuType> searchMainMenu(QStringView query)
{
    const QString needle = query.toString().toLower();
    QList<MainMenuType> out;
    // Matches may start anywhere in the name: "auth" finds twoStepAuth and then auth.
    for (MainMenuType member : allMainMenuTypes())
        if (mainMenuName(member).toLower().contains(needle))
            out << member;
    return out;
}

} // namespace ostrivane
