#include "components/db/TsqlAdapter.h"

#include <QList>

#include <utility>
#include <vector>

namespace {

enum class Kind
{
    Space,
    Comment,
    String,
    QuotedName,
    Word,
    Number,
    Punct
};

struct Token
{
    Kind kind;
    qsizetype begin;
    qsizetype length;
};

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_' || c == u'@' || c == u'#';
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'#' || c == u'$';
}

// Scans to the closing quote; a doubled closing quote stands for one and does not close.
qsizetype endOfQuoted(const QString& s, qsizetype from, QChar close)
{
    const qsizetype n = s.size();
    qsizetype i = from + 1;
    while (i < n) {
        if (s.at(i) == close) {
            if (i + 1 < n && s.at(i + 1) == close) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return n; // unterminated: the rest is the literal, and the database reports it
}

std::vector<Token> tokenize(const QString& s)
{
    std::vector<Token> tokens;
    const qsizetype n = s.size();
    tokens.reserve(n / 3 + 8);
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s.at(i);
        const QChar next = i + 1 < n ? s.at(i + 1) : QChar();
        qsizetype j = i + 1;
        Kind kind = Kind::Punct;
        if (c.isSpace()) {
            while (j < n && s.at(j).isSpace())
                ++j;
            kind = Kind::Space;
        } else if (c == u'-' && next == u'-') {
            j = s.indexOf(u'\n', i);
            if (j < 0)
                j = n;
            kind = Kind::Comment;
        } else if (c == u'/' && next == u'*') {
            j = s.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            kind = Kind::Comment;
        } else if (c == u'\'') {
            j = endOfQuoted(s, i, u'\'');
            kind = Kind::String;
        } else if (c == u'"') {
            j = endOfQuoted(s, i, u'"');
            kind = Kind::QuotedName;
        } else if (c == u'[') {
            j = endOfQuoted(s, i, u']');
            kind = Kind::QuotedName;
        } else if (c.isDigit() || (c == u'.' && next.isDigit())) {
            while (j < n && (s.at(j).isDigit() || s.at(j) == u'.'))
                ++j;
            // An exponent keeps its sign inside the number, so it is not taken for a concatenation.
            if (j < n && (s.at(j) == u'e' || s.at(j) == u'E')) {
                qsizetype k = j + 1;
                if (k < n && (s.at(k) == u'+' || s.at(k) == u'-'))
                    ++k;
                if (k < n && s.at(k).isDigit()) {
                    j = k;
                    while (j < n && s.at(j).isDigit())
                        ++j;
                }
            }
            kind = Kind::Number;
        } else if (isWordStart(c)) {
            while (j < n && isWordChar(s.at(j)))
                ++j;
            kind = Kind::Word;
        }
        tokens.push_back(Token{kind, i, j - i});
        i = j;
    }
    return tokens;
}

bool isTrivia(const Token& t)
{
    return t.kind == Kind::Space || t.kind == Kind::Comment;
}

class Rewriter
{
public:
    explicit Rewriter(const QString& batch) : m_s(batch), m_tokens(tokenize(batch)) {}

    QStringList run()
    {
        const qsizetype count = qsizetype(m_tokens.size());
        for (qsizetype i = 0; i < count; ++i) {
            const Token& t = token(i);
            if (t.kind == Kind::Punct) {
                const QChar c = m_s.at(t.begin);
                if (c == u'(') {
                    ++m_depth;
                } else if (c == u')') {
                    if (m_depth > 0)
                        --m_depth;
                } else if (c == u';' && m_depth == 0) {
                    endStatement();
                    continue;
                } else if (c == u'+') {
                    significant(t);
                    write(u"||");
                    continue;
                }
                significant(t);
                append(t);
                continue;
            }
            if (t.kind != Kind::Word) {
                if (!isTrivia(t))
                    significant(t);
                append(t);
                continue;
            }

            const QStringView word = text(t);
            if (isWord(word, "SET")) {
                const qsizetype a = nextSignificant(i);
                const qsizetype b = a < 0 ? -1 : nextSignificant(a);
                if (b >= 0 && isWord(text(token(a)), "NOCOUNT") &&
                    (isWord(text(token(b)), "ON") || isWord(text(token(b)), "OFF"))) {
                    i = b; // the three words go; the blanks around them stay
                    continue;
                }
            } else if (isWord(word, "isnull")) {
                const qsizetype a = nextSignificant(i);
                if (a >= 0 && isPunct(a, u'(')) {
                    // Only the s becomes an f, so the letter case of the call stays.
                    QString replaced = word.toString();
                    replaced[1] = word.at(1).isUpper() ? QChar(u'F') : QChar(u'f');
                    significant(t);
                    write(replaced);
                    continue;
                }
            } else if (isWord(word, "getdate")) {
                const qsizetype a = nextSignificant(i);
                const qsizetype b = a < 0 ? -1 : nextSignificant(a);
                if (b >= 0 && isPunct(a, u'(') && isPunct(b, u')')) {
                    significant(t);
                    write(TsqlAdapter::localNow());
                    i = b;
                    continue;
                }
            } else if (m_depth == 0 && startsStatement(word)) {
                endStatement();
            }
            significant(t);
            if (m_depth == 0) {
                if (m_first.isEmpty())
                    m_first = word;
                if (isWord(word, "VALUES"))
                    m_sawValues = true;
                if (isWord(word, "SELECT"))
                    m_sawSelect = true;
            }
            append(t);
        }
        endStatement();
        return m_statements;
    }

private:
    // Views into the batch: the rewriter runs for every statement the program sends, so it copies
    // nothing but the statement text it builds. Tokens kept as written are gathered as one run of
    // the batch and copied when something else is written or the statement ends.
    const Token& token(qsizetype index) const { return m_tokens[std::size_t(index)]; }
    QStringView text(const Token& t) const { return QStringView(m_s).mid(t.begin, t.length); }
    void append(const Token& t)
    {
        if (t.begin != m_keptEnd) {
            flushKept();
            m_keptBegin = t.begin;
        }
        m_keptEnd = t.begin + t.length;
    }
    void write(QStringView replacement)
    {
        flushKept();
        current() += replacement;
    }
    void flushKept()
    {
        if (m_keptEnd > m_keptBegin)
            current() += QStringView(m_s).mid(m_keptBegin, m_keptEnd - m_keptBegin);
        m_keptBegin = m_keptEnd = -1;
    }
    // A statement is rarely longer than the batch with its getdate() rewritten.
    QString& current()
    {
        if (m_current.isNull())
            m_current.reserve(m_s.size() + 32);
        return m_current;
    }
    bool isPunct(qsizetype index, QChar c) const
    {
        const Token& t = token(index);
        return t.kind == Kind::Punct && m_s.at(t.begin) == c;
    }
    template <qsizetype N> static bool isWord(QStringView word, const char (&keyword)[N])
    {
        // Most words are no keyword at all: their length already tells.
        return word.size() == N - 1 && word.compare(QLatin1String(keyword, N - 1), Qt::CaseInsensitive) == 0;
    }
    qsizetype nextSignificant(qsizetype index) const
    {
        for (qsizetype k = index + 1; k < qsizetype(m_tokens.size()); ++k)
            if (!isTrivia(token(k)))
                return k;
        return -1;
    }
    void significant(const Token& t)
    {
        m_hasContent = true;
        m_previousWord = t.kind == Kind::Word ? text(t) : QStringView();
    }

    // Whether a top-level keyword ends the statement before it and begins the next one.
    bool startsStatement(QStringView word) const
    {
        if (!m_hasContent)
            return false;
        if (isWord(word, "INSERT") || isWord(word, "UPDATE") || isWord(word, "DELETE"))
            return true;
        if (!isWord(word, "SELECT"))
            return false;
        if (isWord(m_previousWord, "UNION") || isWord(m_previousWord, "ALL") ||
            isWord(m_previousWord, "EXCEPT") || isWord(m_previousWord, "INTERSECT"))
            return false;
        // INSERT ... SELECT: the first top-level SELECT of an insert without VALUES is its source.
        if (isWord(m_first, "INSERT") && !m_sawValues && !m_sawSelect)
            return false;
        return true;
    }

    void endStatement()
    {
        flushKept();
        if (m_hasContent) {
            // The next statement's buffer is taken when it writes its first text.
            m_statements.append(std::exchange(m_current, QString()));
        } else {
            m_current.clear();
        }
        m_first = QStringView();
        m_previousWord = QStringView();
        m_hasContent = false;
        m_sawValues = false;
        m_sawSelect = false;
        m_depth = 0;
    }

    const QString& m_s;
    const std::vector<Token> m_tokens;
    QStringList m_statements;
    QString m_current;
    qsizetype m_keptBegin = -1; // the run of the batch not yet copied into m_current
    qsizetype m_keptEnd = -1;
    QStringView m_first;        // first word of the statement
    QStringView m_previousWord; // the last significant token when it is a word
    bool m_hasContent = false;
    bool m_sawValues = false;
    bool m_sawSelect = false;
    int m_depth = 0;
};

} // namespace

QStringList TsqlAdapter::adaptBatch(const QString& batch)
{
    return Rewriter(batch).run();
}

QString TsqlAdapter::localNow()
{
    return QStringLiteral("datetime('now', 'localtime')");
}
