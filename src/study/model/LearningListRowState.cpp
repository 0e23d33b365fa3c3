/*
 * Works out what a learning-list row shows: its rank text, which buttons respond, and the captions
 * in the interface language. Of combines the entry's own availability with the learning list's
 * current source, suspension, inclusion and minimum, then asks the two caption methods for their
 * texts. Those methods take a Captions record from a table, except for Arabic, whose texts are
 * written in place and pass through ArabicTextFixer.
 */
#include "src/study/model/LearningListRowState.h"

#include "src/grid/model/LearningList.h"
#include "src/language/ArabicTextFixer.h"
#include "src/language/AsciiCase.h"
#include "src/language/TimeUtility.h"

#include <algorithm>
#include <array>

namespace zorvane {

namespace {

// Per language: the suspended caption around the date D, the suspend caption around the number
// of days N, and the two exclude/include captions.
struct Captions {
    // Compared with a lower-cased language code, so a code in the table has to be lower case.
    std::string_view code;
    std::string_view suspendedBefore, suspendedAfter;
    std::string_view suspendBefore, suspendAfter;
    std::string_view exclude, include;
};

// Stands outside the table as the fallback for a language code that the table lacks.
constexpr Captions english{"",
                           "Unsuspend (Suspended until: ",
                           ")",
                           "Suspend for ",
                           " days",
                           "Exclude from game",
                           "Include in game"};
// The array size must follow the number of rows: a size too large would add records with empty
// captions. Where the number of days opens the sentence, as in German, suspendBefore is empty.
constexpr std::array<Captions, 11> captions{{
    {"id", "Tidak ditangguhkan (ditangguhkan hingga: ", ")", "Tangguhkan selama ", " hari",
     "Kecualikan dari game", "Sertakan dalam game"},
    {"ko", "일시 중지 (일시 중지: ", ")", "", " 일 동안 일시 중지", "게임에서 제외", "게임에 포함"},
    {"es", "Sin suspender (Suspendido hasta: ", ")", "Suspender por ", " dias", "Excluir del juego",
     "Incluir en el juego"},
    {"sp", "Sin suspender (Suspendido hasta: ", ")", "Suspender por ", " dias", "Excluir del juego",
     "Incluir en el juego"},
    {"ru", "Отменить (приостановлено до: ", ")", "Приостановить на ", " дня", "Исключить из игры",
     "Включить в игру"},
    {"fr", "Unsuspend (Suspendu jusqu'à: ", ")", "Suspendre pendant ", " jours", "Exclure du jeu",
     "Inclure dans le jeu"},
    {"de", "Nicht suspendieren (suspendiert bis: ", ")", "", " Tage ruhen lassen",
     "Vom Spiel ausschließen", "In das Spiel aufnehmen"},
    {"pt", "Cancelar suspensão (suspenso até: ", ")", "Suspender por ", " dias", "Excluir do jogo",
     "Incluir no jogo"},
    {"zh_hant", "取消暫停（暫停直至： ", ")", "暫停", "天", "從遊戲中排除", "包括在遊戲中"},
    {"zh_hans", "取消暂停（暂停直至： ", ")", "暂停", "天", "从游戏中排除", "包括在游戏中"},
    {"jp", "停止しない (", ")", "", "日間停止する", "ゲームから除外します。", "ゲームに含める。"},
}};

// Turned into text once, during static initialization, and shared by all the suspend captions.
const std::string days = std::to_string(LearningList::suspensionPeriod);

const Captions& CaptionsOf(std::string_view languageCode) {
    const std::string code = AsciiCase::ToLower(languageCode);
    const auto* found = std::find_if(captions.begin(), captions.end(),
                                     [&code](const Captions& c) { return c.code == code; });
    // Both outcomes refer to constants with static lifetime, so callers may hold the reference.
    return found != captions.end() ? *found : english;
}

bool IsArabic(std::string_view languageCode) {
    return AsciiCase::EqualsIgnoreCase(languageCode, "ar");
}

// The end of the kanji's suspension as a local date, "N/A" for a kanji not in the list.
std::string SuspensionEnd(const Kanji& kanji, std::string_view languageCode) {
    // Checked first so that the suspended time is asked only for a kanji the list holds; "N/A"
    // also goes out without the Japanese suffix.
    if (!LearningList::DoesListContain(kanji)) {
        return "N/A";
    }
    const std::string date =
        TimeUtility::ConvertEpochTimeToDateString(LearningList::GetSuspendedTime(kanji));
    // Japanese needs words after the date as well, which the table's closing bracket doesn't give:
    // the caption becomes "停止しない (", the date, "まで延期" and ")".
    return AsciiCase::EqualsIgnoreCase(languageCode, "jp") ? date + "まで延期" : date;
}

}  // namespace

std::string LearningListRowState::SuspendButtonText(const Kanji& kanji,
                                                    std::string_view languageCode) {
    const bool suspended = LearningList::IsSuspended(kanji);
    // The date is put in front of the fixed text and stays out of Fix, while the number of days is
    // part of the sentence that Fix receives.
    if (IsArabic(languageCode)) {
        return suspended ? SuspensionEnd(kanji, languageCode) +
                               ArabicTextFixer::Fix("إيقاف التعليق - معلق حتى: ", true)
                         : ArabicTextFixer::Fix("تعليق لمدة " + days + "أيام", true);
    }
    const Captions& c = CaptionsOf(languageCode);
    return suspended ? std::string(c.suspendedBefore) + SuspensionEnd(kanji, languageCode) +
                           std::string(c.suspendedAfter)
                     : std::string(c.suspendBefore) + days + std::string(c.suspendAfter);
}

std::string LearningListRowState::ExcludeButtonText(const Kanji& kanji,
                                                    std::string_view languageCode) {
    const bool included = LearningList::IsIncluded(kanji);
    if (IsArabic(languageCode)) {
        return ArabicTextFixer::Fix(included ? "استبعاد من اللعبة" : "تضمين في اللعبة", true);
    }
    const Captions& c = CaptionsOf(languageCode);
    return std::string(included ? c.exclude : c.include);
}

// Availability and unlocking come from the entry passed in, but suspension and inclusion are asked
// of LearningList at the time of the call, so a row made from an earlier reading of the list can
// combine two moments.
LearningListRowState LearningListRowState::Of(const LearningListEntry& entry, int rank,
                                              std::string_view languageCode) {
    const Kanji& kanji = entry.kanji;
    const bool available = entry.IsAvailable(-1);
    const bool sourceAllows = !LearningList::ContainsOnlyTextbooks() &&
                              !LearningList::IsRTKSelected() && !LearningList::IsFreqSelected() &&
                              !LearningList::IsGradeSelected();
    const bool controls = entry.IsUnlocked() && sourceAllows;
    const bool aboveMinimum = LearningList::AreAtLeastNumKanjiIncluded();
    LearningListRowState state;
    state.rankText = available ? std::to_string(rank) : "-";
    // With the minimum not met, a kanji that is suspended and excluded keeps both buttons, since
    // they would bring it back; one that is neither suspended nor excluded loses both.
    state.isSuspendInteractable = controls && (LearningList::IsSuspended(kanji) || aboveMinimum);
    state.isExcludeInteractable = controls && (!LearningList::IsIncluded(kanji) || aboveMinimum);
    // Asks for an available entry, not just an unlocked one, and leaves the minimum out of
    // account.
    state.areRankButtonsInteractable = available && sourceAllows;
    state.isDimmed = !available;
    state.suspendButtonText = SuspendButtonText(kanji, languageCode);
    state.excludeButtonText = ExcludeButtonText(kanji, languageCode);
    return state;
}

}  // namespace zorvane
