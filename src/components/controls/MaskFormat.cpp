/*
 * Reads a picture mask into a list of places, one for each shown character, and does all further
 * work on that list. The same places drive the translation to Qt's mask, the laying out of a text
 * and the removal of literals, so position i of a shown text matches place i. A new placeholder
 * letter has to be added to parse, accepts and toQtInputMask alike.
 */
#include "components/controls/MaskFormat.h"

namespace maskformat {

std::vector<Slot> parse(const QString& mask)
{
    std::vector<Slot> places;
    places.reserve(std::size_t(mask.size()));
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        // The backslash itself takes no place: \#-# gives the literal #, the literal - and one
        // digit place. A backslash at the very end has nothing to escape and becomes a literal.
        if (c == u'\\' && i + 1 < mask.size()) {
            places.push_back({true, mask.at(++i)});
            continue;
        }
        switch (c.unicode()) {
        case u'#':
        case u'9':
        case u'?':
        case u'A':
        case u'a':
        case u'N':
        case u'&':
        case u'C':
        case u'X':
        case u'x':
            places.push_back({false, c});
            break;
        default:
            places.push_back({true, c});
        }
    }
    return places;
}

bool accepts(QChar placeholder, QChar c)
{
    switch (placeholder.unicode()) {
    case u'#':
    case u'9':
        return c >= u'0' && c <= u'9';
    case u'?':
        return c.isLetter();
    case u'A':
    case u'a':
    case u'N':
        return c.isLetterOrNumber();
    default:
        return c.isPrint();
    }
}

QString toQtInputMask(const QString& mask, QChar prompt)
{
    if (mask.isEmpty())
        return {};
    // Characters with a meaning in a Qt input mask; as literals they need a backslash there. The
    // mask ###-### with prompt _ becomes 000-000;_ since the hyphen is not among them.
    static const QString meta = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");
    QString out;
    for (const Slot& s : parse(mask)) {
        if (s.literal) {
            if (meta.contains(s.ch))
                out += QLatin1Char('\\');
            out += s.ch;
            continue;
        }
        // The Qt letters chosen here permit a character without requiring it, so a partly filled
        // box stays acceptable.
        switch (s.ch.unicode()) {
        case u'#':
        case u'9':
            out += QLatin1Char('0');
            break;
        case u'?':
            out += QLatin1Char('a');
            break;
        case u'A':
        case u'a':
        case u'N':
            out += QLatin1Char('n');
            break;
        default:
            out += QLatin1Char('x');
        }
    }
    out += QLatin1Char(';');
    out += prompt;
    return out;
}

QString pour(const QString& mask, const QString& text, QChar prompt)
{
    const std::vector<Slot> places = parse(mask);
    QString out;
    out.reserve(qsizetype(places.size()));
    for (const Slot& s : places)
        out += s.literal ? s.ch : prompt;

    // 12_-___ fits ###-### place by place and keeps its gaps; 123456 has six characters for seven
    // places and is filled in order below.
    bool sameLayout = text.size() == qsizetype(places.size());
    for (std::size_t i = 0; sameLayout && i < places.size(); ++i)
        if (places[i].literal && text.at(qsizetype(i)) != places[i].ch)
            sameLayout = false;
    if (sameLayout) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            const QChar c = text.at(qsizetype(i));
            if (!places[i].literal && c != prompt && c != u' ' && accepts(places[i].ch, c))
                out[qsizetype(i)] = c;
        }
        return out;
    }
    // For ###-###, 123456 gives 123-456, the 4 stepping over the hyphen. 1a2 gives 12_-___ because
    // a misfit is dropped without using up a place, while a blank or prompt does use one.
    std::size_t pos = 0;
    for (QChar c : text) {
        while (pos < places.size() && places[pos].literal) {
            if (c == places[pos].ch)
                break;
            ++pos;
        }
        if (pos >= places.size())
            break;
        if (places[pos].literal) { // the text carries this literal itself
            ++pos;
            continue;
        }
        if (c == prompt || c == u' ') {
            ++pos;
            continue;
        }
        if (!accepts(places[pos].ch, c))
            continue;
        out[qsizetype(pos)] = c;
        ++pos;
    }
    return out;
}

QString clip(const QString& mask, const QString& shown, QChar prompt)
{
    const std::vector<Slot> places = parse(mask);
    QString out;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (places[i].literal)
            continue;
        // A shown text shorter than the mask is read as if prompts followed, so the result has one
        // character for each free place.
        const QChar c = qsizetype(i) < shown.size() ? shown.at(qsizetype(i)) : prompt;
        out += c == prompt ? QChar(u' ') : c;
    }
    return out;
}

} // namespace maskformat
