/*
 * Builds and judges the rounds of a multiple-choice word question. Setup takes the word of the
 * first answer, chooses a single or a blank round and fills the subject text, the info text and
 * the options; Judge then marks the options, closes the round and puts the full word in place of
 * the question. No index of a right option is kept: IsCorrect works out each verdict from the
 * option and the shown texts, so judging depends on the texts still being as Setup left them. The
 * judged flag starts set, so a press before the first Setup yields nothing.
 */
#include "src/quiz/model/WordMatchQuiz.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/language/ArabicTextFixer.h"
#include "src/language/AsciiCase.h"
#include "src/language/JapaneseString.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/ListUtility.h"
#include "src/language/LocalizationController.h"
#include "src/language/StringUtility.h"
#include "src/language/WhiteSpace.h"
#include "src/quiz/model/QuizletText.h"

#include <algorithm>

namespace zorvane {

namespace {

using Option = WordMatchQuiz::Option;
using WordPtr = std::shared_ptr<JapaneseWord>;

bool IsMatchingNone(std::string_view candidate, const std::vector<std::string>& texts) {
    return std::find(texts.begin(), texts.end(), candidate) == texts.end();
}

bool IsMatchingNone(const Kanji& candidate, const std::vector<Kanji>& kanji) {
    return std::none_of(kanji.begin(), kanji.end(),
                        [&](const Kanji& k) { return k.Literal() == candidate.Literal(); });
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. An empty search text returns the input unchanged; it would otherwise match
// at every position and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); !what.empty() && at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

std::string Shortened(std::string_view cut) {
    return StringUtility::UppercaseFirst(
        StringUtility::TruncateWithEllipsis(cut, QuizletText::shortDefinitionLimit, false));
}

// A reading-shown round's label of a word: a "see ..." cross-reference whole, else its cut
// definition.
std::string MeaningLabel(const JapaneseWord& word) {
    const std::string first = word.GetDefinition(0, false, true);
    // Both tests must hold. An ordinary meaning that merely starts with "See" but has no kanji is
    // cut like the others.
    const bool isReference = AsciiCase::ToLower(word.GetDefinition_EN(0)).starts_with("see ") &&
                             JapaneseString::hasKanji(first);
    return Shortened(isReference ? std::string(WhiteSpace::Trim(std::string_view(first)))
                                 : QuizletText::CutDefinition(word));
}

// What the prefix test compares: lower case, no parentheticals, no "…".
std::string Comparable(std::string_view text) {
    return ReplaceAll(
        StringUtility::Lowercase(StringUtility::RemoveParentheticals(WhiteSpace::Trim(text), true)),
        StringUtility::ellipsis, "");
}

// SetupBlank shows this text and IsCorrect compares a candidate word's version with it, so both
// must be built here to stay equal.
std::string ShownMeaningAndReading(const JapaneseWord& word) {
    return QuizletText::ShortDefinition(word) + "\n" + word.GetPronunciation(0);
}

}  // namespace

void WordMatchQuiz::Setup(const std::vector<JapaneseLexigram>& answers,
                          const std::optional<Kanji>& wordCommonKanji, int toggleCount) {
    // Options and subject go before the early return, so a card without a usable word keeps no
    // choices from the previous round. The count of correct answers is left alone and runs on
    // across rounds.
    options.clear();
    subjectText.clear();
    word = answers.empty() ? nullptr : answers.front().word;
    // A round without a word, or with a word that has nothing to ask about, counts as judged
    // already, so Judge and IsCorrectOption turn down every toggle.
    isJudged = !word || word->GetNumberOfDefinitionsAndPronunciations() == 0;
    if (isJudged) {
        return;
    }
    const KanjiHand hand = word->GetComponentKanji();
    // A blank round needs two different kanji: with a hand of equal ones, the search for a hidden
    // kanji that differs from the shared one could not end. The upper bound of Range is exclusive,
    // so the last test sends one eligible word in four to a single round.
    const bool isSingle = word->GetSizeOfLiteral() < 2 || hand.Size() < 2 || hand.AreAllTheSame() ||
                          engine::Random::Range(0, 4) == 0;
    if (isSingle) {
        SetupSingle(toggleCount);
    } else {
        SetupBlank(answers, wordCommonKanji, toggleCount);
    }
}

void WordMatchQuiz::SetupSingle(int toggleCount) {
    matchStyle = MatchStyle::SINGLE_KANJI;
    isSingleKanjiMeaning = engine::Random::Range(0, 2) == 0;
    // The spoken side is the one shown as info text, so the speech does not give away the option
    // to pick.
    shouldSpeakReading = !isSingleKanjiMeaning;
    subjectText = word->Literal();
    std::vector<std::string> texts;
    const auto add = [&](std::string text, JapaneseLexigram lexigram) {
        // The text is copied here before the next line moves it away; swapping the two lines would
        // record an empty or unspecified text and break the duplicate check.
        texts.push_back(text);
        options.push_back({std::move(text), std::move(lexigram)});
    };
    // Draws that bring nothing new count too. Four toggles allow 4 * 64 = 256 draws, after which
    // the round goes on with the options it has.
    const int maxDraws = toggleCount * maxDrawsPerChoice;
    if (isSingleKanjiMeaning) {
        infoText = QuizletText::ShortDefinition(*word);
        if (infoText.empty()) {
            infoText = Shortened(QuizletText::Cut(word->GetDefinition(0, false, true), false));
        }
        // The word's own reading goes in first, so a drawn reading equal to it is rejected as a
        // duplicate. The shuffle below then hides its position.
        add(word->GetPronunciation(0), JapaneseLexigram(word));
        for (int draw = 0; static_cast<int>(options.size()) < toggleCount && draw < maxDraws;
             ++draw) {
            const Kanji kanji = KanjiControl::GetRandomKanji(true);
            const std::optional<std::string> reading = kanji.GetReading(
                Kanji::ReadingReturnType::ROMAJI_AND_KANA, Kanji::ReadingAmountType::FIRST_READING,
                Kanji::ReadingKanaType::DEFAULT);
            if (reading && !reading->empty() && IsMatchingNone(*reading, texts)) {
                add(*reading, JapaneseLexigram(kanji));
            }
        }
        ListUtility::Shuffle(options);
        return;
    }
    infoText = word->GetPronunciation(0);
    add(QuizletText::ShortDefinition(*word), JapaneseLexigram(word));
    for (int draw = 0; static_cast<int>(options.size()) < toggleCount && draw < maxDraws; ++draw) {
        const std::vector<WordPtr>& words = JapaneseWordControl::CachedAllNewJapaneseWords(
            KanjiControl::GetRandomKanji(true).Index(), 1);
        if (words.empty()) {
            continue;
        }
        const WordPtr& picked =
            words[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(words.size())))];
        if (std::string text = QuizletText::ShortDefinition(*picked); IsMatchingNone(text, texts)) {
            add(std::move(text), JapaneseLexigram(picked));
        }
    }
    ListUtility::Shuffle(options);
    // The short definitions served to keep the choices distinct; the labels that are shown and
    // judged are set here. Both add calls of this branch build the lexigram from a word, which the
    // dereference relies on.
    for (Option& option : options) {
        option.label = MeaningLabel(*option.lexigram.word);
    }
}

void WordMatchQuiz::SetupBlank(const std::vector<JapaneseLexigram>& answers,
                               const std::optional<Kanji>& wordCommonKanji, int toggleCount) {
    matchStyle = MatchStyle::MULTI_KANJI;
    shouldSpeakReading = true;
    const KanjiHand hand = word->GetComponentKanji();
    if (!wordCommonKanji) {
        LOG_ERROR(QuizletController, "wordCommonKanji == null!");
    }
    // Without a shared kanji the round still goes on: the empty text lifts the restriction below,
    // and any kanji of the word may be hidden.
    const std::string common = wordCommonKanji ? wordCommonKanji->Literal() : "";
    // The hand holds two different kanji, so one differs from the shared one.
    Kanji hidden;
    do {
        hidden = hand.GetKanji(engine::Random::Range(0, hand.Size()));
    } while (!common.empty() && hidden.Literal() == common);
    // Every occurrence is blanked. With 学 shared, 学生 becomes "学_"; with 日 hidden, 日曜日 becomes
    // "_曜_", and IsCorrect later fills both blanks with the same text.
    subjectText = ReplaceAll(word->Literal(), hidden.Literal(), "_");
    correctString = QuizletText::KanjiOptionLabel(hidden);
    infoText = ShownMeaningAndReading(*word);
    std::vector<JapaneseLexigram> sources = answers;
    ListUtility::Shuffle(sources);
    std::vector<Kanji> picked{hidden};
    // Gives the first kanji of a source word that is neither shared nor hidden, such as 校 from 学校
    // when 学 is shared, or nothing if the source has no word or no such kanji.
    const auto other = [&](const JapaneseLexigram& source) -> std::optional<Kanji> {
        if (source.word) {
            for (const Kanji& k : source.word->GetComponentKanji()) {
                if (k.Literal() != common && k.Literal() != hidden.Literal()) {
                    return k;
                }
            }
        }
        return std::nullopt;
    };
    for (int draw = 0;
         static_cast<int>(picked.size()) < toggleCount && draw < toggleCount * maxDrawsPerChoice;
         ++draw) {
        // Setup comes here only with at least one answer, so the range is not empty. Sources are
        // drawn with repetition; one whose kanji is already picked falls through to a random kanji
        // instead.
        const JapaneseLexigram& source = sources[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(sources.size())))];
        if (const std::optional<Kanji> k = other(source); k && IsMatchingNone(*k, picked)) {
            picked.push_back(*k);
            continue;
        }
        for (int tries = 0; tries < maxDrawsPerChoice; ++tries) {
            if (Kanji k = KanjiControl::GetRandomKanji(false); IsMatchingNone(k, picked)) {
                picked.push_back(std::move(k));
                break;
            }
        }
    }
    ListUtility::Shuffle(picked);
    for (const Kanji& k : picked) {
        options.push_back({QuizletText::KanjiOptionLabel(k), JapaneseLexigram(k)});
    }
}

std::optional<WordMatchQuiz::Result> WordMatchQuiz::Judge(int pressedToggle) {
    if (isJudged || pressedToggle < 0 || static_cast<size_t>(pressedToggle) >= options.size()) {
        return std::nullopt;
    }
    isJudged = true;
    Result result;
    // The options must be judged before the texts below are replaced. Once the subject is the full
    // word it has no blank left, and each kanji option would look up the right word and pass.
    for (const Option& option : options) {
        result.isCorrect.push_back(IsCorrect(option));
    }
    subjectText = word->Literal();
    infoText = ShownMeaningAndReading(*word);
    result.isAnswerCorrect = result.isCorrect[static_cast<size_t>(pressedToggle)];
    // Counting stops when the button is enabled. With a next button, the third correct answer
    // raises the count from 2 to 3 and reports the enabling; later ones report false.
    if (result.isAnswerCorrect && !isNextButtonEnabled) {
        ++numCorrect;
        result.enablesNextButton = hasNextButton && numCorrect >= CORRECT_LIMIT;
        isNextButtonEnabled = result.enablesNextButton;
    }
    return result;
}

bool WordMatchQuiz::IsCorrectOption(int toggle) const {
    return !isJudged && toggle >= 0 && static_cast<size_t>(toggle) < options.size() &&
           IsCorrect(options[static_cast<size_t>(toggle)]);
}

bool WordMatchQuiz::IsCorrect(const Option& option) const {
    const std::string_view label(option.label);
    // Takes the label up to its first space, or the whole label if it has none. For the subject
    // "学_" a label starting with "生 " gives 学生.
    const std::string token =
        StringUtility::Lowercase(WhiteSpace::Trim(label.substr(0, label.find(' '))));
    const std::string filled = ReplaceAll(subjectText, "_", token);
    // An option that carries a word is taken as it is; a kanji option is looked up through the
    // filled subject. In single rounds the result only has to exist, since the verdict comes from
    // the label.
    WordPtr found = option.lexigram.word ? option.lexigram.word
                                         : JapaneseWordControl::CreateNewJapaneseWord(filled);
    if (!found && option.lexigram.kanji) {
        found = JapaneseWordControl::CreateNewJapaneseWord(option.lexigram.kanji->Literal());
    }
    if (!found) {
        return false;
    }
    if (matchStyle == MatchStyle::MULTI_KANJI) {
        // Compares meaning and reading rather than the kanji, so a different kanji that makes a
        // word with the same shown text is also correct.
        return found->GetNumberOfDefinitionsAndPronunciations() > 0 &&
               infoText == ShownMeaningAndReading(*found);
    }
    if (isSingleKanjiMeaning) {
        // Any reading of the word counts, not just the first, so a drawn kanji reading that the
        // word also has is judged correct.
        const std::vector<std::string>& readings = word->GetPronunciations();
        return std::find(readings.begin(), readings.end(), option.label) != readings.end();
    }
    return IsMeaningOf(*word, option.label);
}

bool WordMatchQuiz::IsMeaningOf(const JapaneseWord& asked, std::string_view label) {
    // An empty text on either side is no prefix of anything: a blank label is never correct.
    if (WhiteSpace::Trim(label).empty()) {
        return false;
    }
    const std::vector<std::string>& senses = asked.GetDefinitions();
    if (LocalizationController::IsArabic()) {
        return std::any_of(senses.begin(), senses.end(), [&](const std::string& sense) {
            const std::string shown = StringUtility::UppercaseFirst(QuizletText::Cut(sense));
            return shown == label || ArabicTextFixer::Fix(shown, true) == label;
        });
    }
    const std::string b = Comparable(label);
    return !b.empty() && std::any_of(senses.begin(), senses.end(), [&](const std::string& sense) {
        const std::string a = Comparable(sense);
        // The longer text must start with the shorter one. The label "To eat some…" becomes "to
        // eat some" and matches the sense "to eat something". An empty sense has to be excluded,
        // because every text starts with an empty one.
        return !a.empty() && (b.size() < a.size() ? a.starts_with(b) : b.starts_with(a));
    });
}

WordMatchQuiz::Speech WordMatchQuiz::Spoken() const {
    if (!word) {
        return {};
    }
    if (shouldSpeakReading) {
        return {StringUtility::CreateJapaneseReadableString(word->GetPronunciation(0)), "ja"};
    }
    return {QuizletText::Cut(word->GetDefinition(0, true, true)), word->LanguageCode()};
}

}  // namespace zorvane
