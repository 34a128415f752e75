/*
 * Turns a game record into compact JSON and back, and decides whether a stored game can be taken
 * up again. Writing goes from WriteSavedGame through small functions that pack dominoes, marks and
 * the tiling into arrays and text. Reading goes from ReadSavedGame through TReader, whose methods
 * mirror those functions and hand the first failure's reason back up. The rows are read before the
 * numbers and tiling, and the steps before the present, because the earlier value sets the limit
 * for the later one. LoadSavedGame joins the reading to a running game and touches that game only
 * when the record is readable and still resumable.
 */
#include "model/SavedGame.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <array>
#include <cmath>
#include <utility>

namespace {
// Written under "format" and compared exactly on reading, so changing it makes all files written
// before unreadable.
const QString Format = QStringLiteral("quorvane-game");

// Levels and kinds of step by names of their own, so that the file does not
// hang on the order of an enumeration.
const std::array<std::pair<TLevel, const char*>, 6> LevelKeys{{{TLevel::None, "random"},
                                                               {TLevel::Leicht, "easy"},
                                                               {TLevel::Mittel, "medium"},
                                                               {TLevel::Schwer, "hard"},
                                                               {TLevel::SehrSchwer, "very-hard"},
                                                               {TLevel::Extrem, "extreme"}}};
// These strings are what the files hold: renaming one makes files that use the old name fail to
// read. A new kind of step needs a row here and a larger array count.
const std::array<std::pair<TChange, const char*>, 5> KindKeys{{{TChange::Laid, "lay"},
                                                               {TChange::TakenOff, "take-off"},
                                                               {TChange::Reset, "reset"},
                                                               {TChange::Solution, "solution"},
                                                               {TChange::EdgeMark, "marks"}}};

// A value without a row in the table gives an empty string. No name in the tables matches that, so
// ValueOf refuses it when the file is read back.
template <typename T, std::size_t N>
QString KeyOf(const std::array<std::pair<T, const char*>, N>& keys, T value)
{
    for (const auto& [v, key] : keys)
        if (v == value)
            return QString::fromLatin1(key);
    return {};
}

// The inverse of KeyOf. A key that is missing, no string or unknown returns false and leaves value
// as it was; the match is exact, including case.
template <typename T, std::size_t N>
bool ValueOf(const std::array<std::pair<T, const char*>, N>& keys, const QJsonValue& key, T& value)
{
    for (const auto& [v, name] : keys)
        if (key.isString() && key.toString() == QLatin1String(name)) {
            value = v;
            return true;
        }
    return false;
}

// The position in the array carries the meaning, so the order must stay in step with
// TReader::Domino: column, row, direction, colour, shown. A vertical domino at column 2, row 1 in
// colour 0xFF0000 that is not shown becomes [2,1,"V",16711680,false].
QJsonArray Domino(const TOnBoard& domino)
{
    return {domino.Anchor.Col, domino.Anchor.Row, QString(QChar::fromLatin1(domino.Dir)),
            static_cast<qint64>(domino.Color), domino.Shown};
}

QJsonArray Dominoes(const std::vector<TOnBoard>& dominoes)
{
    QJsonArray array;
    for (const TOnBoard& domino : dominoes)
        array.append(Domino(domino));
    return array;
}

// Each mark is flattened to four numbers, column and row of the first cell and then of the second,
// which TReader::Marks reads back from offsets 0 and 2.
QJsonArray Marks(const std::vector<TEdge>& marks)
{
    QJsonArray array;
    for (const auto& [a, b] : marks)
        array.append(QJsonArray{a.Col, a.Row, b.Col, b.Row});
    return array;
}

// The hidden tiling cell by cell, row by row: 'R' a domino's anchor that
// reaches right, 'D' one that reaches down, '.' the other half of one.
QString TilingText(const TPuzzleData& puzzle)
{
    const std::int32_t cols = puzzle.Rows + 1;
    // Starting with dots everywhere means only the anchors have to be written; a partner cell
    // simply keeps its dot.
    QString text(cols * puzzle.Rows, QLatin1Char('.'));
    for (const TPlacement& p : puzzle.Tiling) {
        // A placement may name its two cells in either order. AnchorOfPair picks the one that
        // counts as anchor, and the partner is whichever of the two is left.
        const TCellAt anchor = AnchorOfPair(p.Anchor, p.Partner);
        const TCellAt partner = anchor == p.Anchor ? p.Partner : p.Anchor;
        // Cells count from 1 and the text from 0. With 3 rows and 4 columns, the anchor at column
        // 2, row 1 lands at index 1, and the one at column 1, row 2 at index 4.
        const int at = (anchor.Row - 1) * cols + anchor.Col - 1;
        // An index outside the text is skipped, so a stray placement cannot write past its end.
        if (at >= 0 && at < text.size())
            text[at] = anchor.Row == partner.Row ? QLatin1Char('R') : QLatin1Char('D');
    }
    return text;
}

// Reading: every value is checked for its type and range, and a failure
// names what failed.
class TReader {
public:
    // Empty as long as nothing has failed; ReadSavedGame copies it out to its caller.
    QString Why;

    // Returns false in every case, so a check can report and leave in one statement. Only the
    // first reason is kept: it is the most precise one, and a later, more general one does not
    // replace it.
    bool Fail(const QString& why)
    {
        if (Why.isEmpty())
            Why = why;
        return false;
    }

    // JSON numbers arrive as doubles, so 3.0 passes as 3 while 2.5 fails the comparison with its
    // floor. Both bounds are inclusive.
    bool Int(const QJsonValue& value, qint64 low, qint64 high, qint64& out, const QString& what)
    {
        if (!value.isDouble())
            return Fail(what + QStringLiteral(" is no number"));
        const double d = value.toDouble();
        // This has to come before the cast below, since converting a double that does not fit into
        // qint64 is undefined behaviour.
        if (!std::isfinite(d) || d != std::floor(d) || d < double(low) || d > double(high))
            return Fail(what + QStringLiteral(" is out of range"));
        out = static_cast<qint64>(d);
        return true;
    }

    // Reads through Int and then narrows to the field's own type. The narrowing is not checked, so
    // low and high must lie within what T can hold. On failure out keeps its old value.
    template <typename T>
    bool Small(const QJsonValue& value, qint64 low, qint64 high, T& out, const QString& what)
    {
        qint64 wide = 0;
        if (!Int(value, low, high, wide, what))
            return false;
        out = static_cast<T>(wide);
        return true;
    }

    // Reads two neighbouring elements, starting at first. An index past the end gives an undefined
    // value, which Int refuses as no number. Columns run one further than rows because a board has
    // one column more than it has rows.
    bool Cell(const QJsonArray& array, int first, TCellAt& cell, const QString& what)
    {
        // Beyond the largest board is out of range; the game checks its own size.
        return Small(array.at(first), 1, MaxRows + 1, cell.Col, what) &&
               Small(array.at(first + 1), 1, MaxRows, cell.Row, what);
    }

    // Expects the five values in the order the writing Domino gives them. On failure the domino
    // may be half filled, so callers must drop it.
    bool Domino(const QJsonValue& value, TOnBoard& domino)
    {
        const QJsonArray array = value.toArray();
        if (!value.isArray() || array.size() != 5)
            return Fail(QStringLiteral("a domino is not five values"));
        // An element that is no string reads as empty here and is refused by the comparison below,
        // so it needs no type check of its own.
        const QString dir = array.at(2).toString();
        if (dir != QLatin1String("H") && dir != QLatin1String("V"))
            return Fail(QStringLiteral("a domino lies neither way"));
        domino.Dir = dir == QLatin1String("H") ? 'H' : 'V';
        if (!array.at(4).isBool())
            return Fail(QStringLiteral("a domino's origin is no truth value"));
        domino.Shown = array.at(4).toBool();
        return Cell(array, 0, domino.Anchor, QStringLiteral("a domino's cell")) &&
               Small(array.at(3), 0, 0xFFFFFF, domino.Color, QStringLiteral("a domino's colour"));
    }

    // A missing key counts as an empty list, because the writer leaves empty lists of a step out;
    // a null or any other type fails. Dominoes are appended one by one, so the vector should come
    // in empty, and after a failure it may hold those read so far.
    bool Dominoes(const QJsonValue& value, std::vector<TOnBoard>& dominoes)
    {
        if (!value.isUndefined() && !value.isArray())
            return Fail(QStringLiteral("a list of dominoes is no list"));
        const QJsonArray array = value.toArray();
        // A domino covers two cells, so the largest board holds half as many dominoes as cells.
        // Testing the size first bounds the work of the loop.
        if (array.size() > (MaxRows + 1) * MaxRows / 2)
            return Fail(QStringLiteral("more dominoes than a board holds"));
        for (const QJsonValue& item : array) {
            TOnBoard domino;
            if (!Domino(item, domino))
                return false;
            dominoes.push_back(domino);
        }
        return true;
    }

    bool Marks(const QJsonValue& value, std::vector<TEdge>& marks)
    {
        if (!value.isUndefined() && !value.isArray())
            return Fail(QStringLiteral("a list of marks is no list"));
        const QJsonArray array = value.toArray();
        // An upper bound, not the exact number: two edges per cell, one to the right and one
        // below. A board of 3 rows and 4 columns would get 24 this way, though it has only 17
        // edges between cells.
        if (array.size() > 2 * (MaxRows + 1) * MaxRows)
            return Fail(QStringLiteral("more marks than a board has edges"));
        for (const QJsonValue& item : array) {
            const QJsonArray cells = item.toArray();
            if (!item.isArray() || cells.size() != 4)
                return Fail(QStringLiteral("a mark is not four values"));
            TEdge mark;
            if (!Cell(cells, 0, mark.first, QStringLiteral("a mark's cell")) ||
                !Cell(cells, 2, mark.second, QStringLiteral("a mark's cell")))
                return false;
            marks.push_back(mark);
        }
        return true;
    }

    // Fills the puzzle field by field and returns at the first failure, so it is only complete
    // when the result is true. The row count comes first since the lengths, the digit range and
    // the index arithmetic below all depend on it.
    bool Puzzle(const QJsonObject& root, TPuzzleData& puzzle)
    {
        if (!Small(root.value(QStringLiteral("rows")), MinRows, MaxRows, puzzle.Rows, QStringLiteral("rows")))
            return false;
        const std::int32_t cols = puzzle.Rows + 1;
        const QString numbers = root.value(QStringLiteral("numbers")).toString();
        const QString tiling = root.value(QStringLiteral("tiling")).toString();
        if (numbers.size() != cols * puzzle.Rows)
            return Fail(QStringLiteral("the numbers do not fill the board"));
        if (tiling.size() != cols * puzzle.Rows)
            return Fail(QStringLiteral("the tiling does not fill the board"));
        for (const QChar digit : numbers) {
            // One character stands for one number, which works for values up to 9. A character
            // that is no digit gives -1 and is refused by the lower bound.
            const int n = digit.digitValue();
            if (n < 1 || n > puzzle.Rows)
                return Fail(QStringLiteral("a number is out of range"));
            puzzle.Numbers.push_back(n);
        }
        // Listed by anchor in board order, column by column, as the game lists them.
        for (int k = 0; k < tiling.size(); ++k) {
            // k walks down the columns while the text is stored row by row. With 3 rows and 4
            // columns, k = 1 gives index 4, the cell at column 1, row 2, and k = 3 gives index 1,
            // the cell at column 2, row 1.
            const int i = (k % puzzle.Rows) * cols + k / puzzle.Rows;
            const TCellAt anchor{i % cols + 1, i / cols + 1};
            // The partner follows from the letter alone. Whether it lies on the board and whether
            // its own letter is a dot is not tested in this loop, so the tiling must not be relied
            // on before CheckPuzzle has accepted it.
            if (tiling[i] == QLatin1Char('R'))
                puzzle.Tiling.push_back({anchor, {anchor.Col + 1, anchor.Row}});
            else if (tiling[i] == QLatin1Char('D'))
                puzzle.Tiling.push_back({anchor, {anchor.Col, anchor.Row + 1}});
            else if (tiling[i] != QLatin1Char('.'))
                return Fail(QStringLiteral("the tiling holds a stranger"));
        }
        if (!ValueOf(LevelKeys, root.value(QStringLiteral("level")), puzzle.Level))
            return Fail(QStringLiteral("no level"));
        // A missing rating gives an empty object, whose coverings are then undefined, so the next
        // check fails; the rating is required.
        const QJsonObject rating = root.value(QStringLiteral("rating")).toObject();
        if (!Small(rating.value(QStringLiteral("coverings")), 0, 2, puzzle.Rating.Coverings, QStringLiteral("the coverings")))
            return false;
        if (!ValueOf(LevelKeys, rating.value(QStringLiteral("level")), puzzle.Rating.Level))
            return Fail(QStringLiteral("no rated level"));
        // A day's puzzle only; a file of an earlier version has none.
        const QJsonValue daily = root.value(QStringLiteral("daily"));
        // Absence is accepted, but a key that is present must be a string that ReadDate
        // understands; a null is refused as well.
        if (!daily.isUndefined()) {
            puzzle.Daily = ReadDate(daily.toString().toStdString());
            if (!daily.isString() || !puzzle.Daily)
                return Fail(QStringLiteral("the day's date is no date"));
        }
        // Whole dominoes on the board, the whole set once: else nothing is built.
        if (!CheckPuzzle(puzzle))
            return Fail(QStringLiteral("the tiling does not fit the numbers"));
        return true;
    }

    // Undoes the sparse form the writer gives a step: a list left out reads as empty, and a
    // missing "finished" as false. The kind is the one key that must be there.
    bool Step(const QJsonValue& value, TGameStep& step)
    {
        const QJsonObject object = value.toObject();
        if (!value.isObject())
            return Fail(QStringLiteral("a step is no object"));
        if (!ValueOf(KindKeys, object.value(QStringLiteral("kind")), step.Kind))
            return Fail(QStringLiteral("a step of no known kind"));
        const QJsonValue finished = object.value(QStringLiteral("finished"));
        if (!finished.isUndefined() && !finished.isBool())
            return Fail(QStringLiteral("a step's end is no truth value"));
        step.Finished = finished.toBool();
        return Dominoes(object.value(QStringLiteral("laid")), step.Laid) &&
               Dominoes(object.value(QStringLiteral("takenOff")), step.TakenOff) &&
               Marks(object.value(QStringLiteral("marksSet")), step.MarksSet) &&
               Marks(object.value(QStringLiteral("marksRemoved")), step.MarksRemoved);
    }
};
} // namespace

// The keys and value types used here are a contract with ReadSavedGame and TReader, so a change on
// one side needs the same change on the other.
QByteArray WriteSavedGame(const TGameRecord& record)
{
    const TPuzzleData& puzzle = record.Puzzle;
    QJsonObject root;
    root.insert(QStringLiteral("format"), Format);
    // The reader takes versions from 1 up to this constant, so a program with a lower constant
    // refuses the file.
    root.insert(QStringLiteral("version"), SavedGameVersion);
    root.insert(QStringLiteral("rows"), puzzle.Rows);
    root.insert(QStringLiteral("level"), KeyOf(LevelKeys, puzzle.Level));
    root.insert(QStringLiteral("rating"), QJsonObject{{QStringLiteral("coverings"), puzzle.Rating.Coverings},
                                                      {QStringLiteral("level"), KeyOf(LevelKeys, puzzle.Rating.Level)}});
    QString numbers;
    // Each number becomes a single character, 4 becoming '4', so the text has exactly one
    // character per cell, which the reader's length check relies on.
    for (const std::int32_t n : puzzle.Numbers)
        numbers += QChar(u'0' + n);
    root.insert(QStringLiteral("numbers"), numbers);
    root.insert(QStringLiteral("tiling"), TilingText(puzzle));
    if (puzzle.Daily)
        root.insert(QStringLiteral("daily"), QString::fromStdString(WriteDate(*puzzle.Daily)));
    root.insert(QStringLiteral("base"), QJsonObject{{QStringLiteral("dominoes"), Dominoes(record.Base.Dominoes)},
                                                    {QStringLiteral("marks"), Marks(record.Base.Marks)}});
    QJsonArray steps;
    for (const TGameStep& step : record.Steps) {
        QJsonObject object{{QStringLiteral("kind"), KeyOf(KindKeys, step.Kind)}};
        // Only what the step changed.
        if (!step.Laid.empty())
            object.insert(QStringLiteral("laid"), Dominoes(step.Laid));
        if (!step.TakenOff.empty())
            object.insert(QStringLiteral("takenOff"), Dominoes(step.TakenOff));
        if (!step.MarksSet.empty())
            object.insert(QStringLiteral("marksSet"), Marks(step.MarksSet));
        if (!step.MarksRemoved.empty())
            object.insert(QStringLiteral("marksRemoved"), Marks(step.MarksRemoved));
        if (step.Finished)
            object.insert(QStringLiteral("finished"), true);
        steps.append(object);
    }
    root.insert(QStringLiteral("steps"), steps);
    // Counts how many of the steps are in effect, from the first on. With 5 steps and a present of
    // 3, the last two are stored too but do not shape the board.
    root.insert(QStringLiteral("present"), static_cast<qint64>(record.Present));
    root.insert(QStringLiteral("elapsedMs"), static_cast<qint64>(record.Facts.ElapsedMs));
    root.insert(QStringLiteral("hintUsed"), record.Facts.HintUsed);
    root.insert(QStringLiteral("undos"), record.Facts.Undos);
    root.insert(QStringLiteral("solutionShown"), record.Facts.SolutionShown);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Gives a complete record or none; a partly read one never leaves the function. The reason goes to
// why only on failure and only if the caller passed a pointer.
std::optional<TGameRecord> ReadSavedGame(const QByteArray& bytes, QString* why)
{
    TReader reader;
    // Call it only after the reader has recorded a reason, since it passes on whatever Why holds
    // at that moment.
    const auto fail = [&]() -> std::optional<TGameRecord> {
        if (why)
            *why = reader.Why;
        return std::nullopt;
    };
    // Tested before parsing, so that an oversized input costs no parsing time or memory.
    if (bytes.size() > MaxSavedGameBytes) {
        reader.Fail(QStringLiteral("larger than any game"));
        return fail();
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        reader.Fail(QStringLiteral("no JSON object: ") + error.errorString());
        return fail();
    }
    const QJsonObject root = document.object();
    qint64 version = 0;
    // Checked ahead of the version so that some other JSON file is reported as no game at all, not
    // as one with a bad version.
    if (root.value(QStringLiteral("format")).toString() != Format) {
        reader.Fail(QStringLiteral("not a game file"));
        return fail();
    }
    if (!reader.Int(root.value(QStringLiteral("version")), 1, SavedGameVersion, version, QStringLiteral("the version")))
        return fail();

    TGameRecord record;
    if (!reader.Puzzle(root, record.Puzzle))
        return fail();
    // A missing base is not an error: it reads as an empty object, and both lists in it as empty,
    // which means a bare board without marks.
    const QJsonObject base = root.value(QStringLiteral("base")).toObject();
    if (!reader.Dominoes(base.value(QStringLiteral("dominoes")), record.Base.Dominoes) ||
        !reader.Marks(base.value(QStringLiteral("marks")), record.Base.Marks))
        return fail();
    const QJsonValue steps = root.value(QStringLiteral("steps"));
    // Unlike the lists inside a step, this one must be present, even if empty. More steps than the
    // history keeps are refused, not cut off.
    if (!steps.isArray() || steps.toArray().size() > static_cast<qsizetype>(THistory::MaxSteps)) {
        reader.Fail(QStringLiteral("no list of steps the game keeps"));
        return fail();
    }
    for (const QJsonValue& item : steps.toArray()) {
        TGameStep step;
        if (!reader.Step(item, step))
            return fail();
        record.Steps.push_back(std::move(step));
    }
    // The present may equal the number of steps, meaning all are in effect, so it can only be
    // checked once the steps have been read. The limit for the play time, 2 to the power of 50, is
    // still below the range where doubles lose whole numbers.
    const auto stepCount = static_cast<qint64>(record.Steps.size());
    if (!reader.Small(root.value(QStringLiteral("present")), 0, stepCount, record.Present, QStringLiteral("the present")) ||
        !reader.Small(root.value(QStringLiteral("elapsedMs")), 0, qint64(1) << 50, record.Facts.ElapsedMs,
                      QStringLiteral("the play time")) ||
        !reader.Small(root.value(QStringLiteral("undos")), 0, std::numeric_limits<std::int32_t>::max(),
                      record.Facts.Undos, QStringLiteral("the undo count")))
        return fail();
    // Both flags are required, unlike a step's "finished", and the key itself serves as the name
    // in the error message.
    for (const auto& [key, flag] : {std::pair{QStringLiteral("hintUsed"), &record.Facts.HintUsed},
                                    std::pair{QStringLiteral("solutionShown"), &record.Facts.SolutionShown}}) {
        if (!root.value(key).isBool()) {
            reader.Fail(key + QStringLiteral(" is no truth value"));
            return fail();
        }
        *flag = root.value(key).toBool();
    }
    return record;
}

// Replays the steps in effect on a copy of the base and counts the dominoes then lying; the record
// stays unchanged. With 3 rows the set has 4 * 3 / 2 = 6 dominoes, so a board with 5 can be
// resumed and a full one cannot, whether or not it is laid correctly. A game whose solution was
// shown is ruled out at once.
bool IsResumable(const TGameRecord& record)
{
    if (record.Facts.SolutionShown)
        return false;
    TBase now = record.Base;
    // The second bound keeps the loop inside the list for a record that did not come through
    // ReadSavedGame, which already limits Present.
    for (std::size_t i = 0; i < record.Present && i < record.Steps.size(); ++i)
        ApplyStep(now, record.Steps[i]);
    const auto setSize = static_cast<std::size_t>((record.Puzzle.Rows + 1) * record.Puzzle.Rows / 2);
    return now.Dominoes.size() < setSize;
}

// There are three outcomes. Bytes that cannot be read give no record and set Unusable. A readable
// game that is full or had its solution shown keeps its record, is not Unusable and leaves the
// game alone. A resumable one is handed to the game, whose answer decides both Resumed and
// Unusable.
TLoadedGame LoadSavedGame(const QByteArray& bytes, TGame& game)
{
    TLoadedGame loaded;
    loaded.Record = ReadSavedGame(bytes);
    loaded.Unusable = !loaded.Record;
    if (loaded.Record && IsResumable(*loaded.Record)) {
        loaded.Resumed = game.Resume(*loaded.Record);
        // The record stays filled even if the game refuses it, so callers must look at Unusable or
        // Resumed, not just at whether a record is there.
        loaded.Unusable = !loaded.Resumed;
    }
    return loaded;
}
