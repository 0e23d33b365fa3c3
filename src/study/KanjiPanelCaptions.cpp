/*
 * Builds captions by setting a name, date or day count between fixed pieces of text chosen by
 * language code. The suspend and exclude captions take their pieces from a table and treat Arabic
 * first, because its text must pass through ArabicTextFixer. The site label uses a chain of
 * comparisons, as word order and the case of the site name differ by language. Codes are compared
 * exactly, and nothing is kept between calls.
 */
#include "src/study/KanjiPanelCaptions.h"

#include "src/language/ArabicTextFixer.h"
#include "src/language/AsciiCase.h"

#include <array>

namespace zorvane {

namespace {

// Each caption is the text before the value, then the text after it.
struct Around {
    // Views do not own their text, so they must point at something that outlives the row, as the
    // string literals below do.
    std::string_view before;
    std::string_view after;
    // Either side may be empty. The pair "Suspend for " and " days" with the value 3 gives
    // "Suspend for 3 days".
    std::string With(std::string_view value) const {
        return std::string(before) + std::string(value) + std::string(after);
    }
};

// Rows are filled by position, so two swapped texts would still compile and show the wrong
// caption.
struct ListCaptions {
    std::array<std::string_view, 3> languages;
    Around suspended;
    Around notSuspended;
    std::string_view included;
    std::string_view notIncluded;
};

// The last row serves every other language.
constexpr ListCaptions LIST_CAPTIONS[] = {
    {{"id"},
     {"Tidak ditangguhkan (ditangguhkan hingga: ", ")"},
     {"Tangguhkan selama ", " hari"},
     "Kecualikan dari game",
     "Sertakan dalam game"},
    {{"ko"},
     {"일시 중지 (일시 중지: ", ")"},
     {"", " 일 동안 일시 중지"},
     "게임에서 제외",
     "게임에 포함"},
    {{"es", "sp"},
     {"Sin suspender (Suspendido hasta: ", ")"},
     {"Suspender por ", " dias"},
     "Excluir del juego",
     "Incluir en el juego"},
    {{"ru"},
     {"Отменить (приостановлено до: ", ")"},
     {"Приостановить на ", " дня"},
     "Исключить из игры",
     "Включить в игру"},
    {{"fr"},
     {"Unsuspend (Suspendu jusqu'à: ", ")"},
     {"Suspendre pendant ", " jours"},
     "Exclure du jeu",
     "Inclure dans le jeu"},
    {{"de"},
     {"Nicht suspendieren (suspendiert bis: ", ")"},
     {"", " Tage ruhen lassen"},
     "Vom Spiel ausschließen",
     "In das Spiel aufnehmen"},
    {{"jp"},
     {"停止しない (", ")"},
     {"", "日間停止する"},
     "ゲームから除外します。",
     "ゲームに含める。"},
    {{"pt"},
     {"Cancelar suspensão (suspenso até: ", ")"},
     {"Suspender por ", " dias"},
     "Excluir do jogo",
     "Incluir no jogo"},
    {{"zh_hant"}, {"取消暫停（暫停直至： ", ")"}, {"暫停", "天"}, "從遊戲中排除", "包括在遊戲中"},
    {{"zh_hans"}, {"取消暂停（暂停直至： ", ")"}, {"暂停", "天"}, "从游戏中排除", "包括在游戏中"},
    {{},
     {"Unsuspend (Suspended until: ", ")"},
     {"Suspend for ", " days"},
     "Exclude from game",
     "Include in game"},
};

// Finds the first row that lists the code, so "sp" reaches the same row as "es" through its second
// place. The reference points into the static table and stays valid after the call.
const ListCaptions& ListCaptionsOf(std::string_view language) {
    for (const ListCaptions& row : LIST_CAPTIONS) {
        for (std::string_view code : row.languages) {
            // Rows with fewer than three codes have empty places. Without the first test, an empty
            // language would match the unused second place of the "id" row instead of falling
            // through to the last.
            if (!code.empty() && code == language) {
                return row;
            }
        }
    }
    // Picks the last element, so a new language must be added above that row.
    return std::end(LIST_CAPTIONS)[-1];
}

std::string Arabic(std::string_view text) {
    return ArabicTextFixer::Fix(text, true);
}

}  // namespace

std::string KanjiPanelCaptions::StorySiteLabel(std::string_view language, std::string_view l,
                                               std::string_view s) {
    // Copied into strings so that + can join them with the literals.
    const std::string L(l);
    const std::string S(s);
    // Used by the Spanish, French and "jp" labels; the others keep the site name's case as given.
    const std::string lower = AsciiCase::ToLower(S);
    if (language == "id") {
        return "Lihat " + L + " di " + S;
    }
    if (language == "ko") {
        return S + "에서 " + L + " 보기";
    }
    if (language == "zh" || language == "zh_hant" || language == "zh_hans") {
        return "在" + S + "上查看'" + L + "'";
    }
    if (language == "es" || language == "sp") {
        return "Ver " + L + " en " + lower;
    }
    if (language == "ru") {
        return "Посмотреть " + L + " на " + S;
    }
    if (language == "fr") {
        return "Voir " + L + " sur " + lower;
    }
    if (language == "de") {
        return "Zeigen Sie " + L + " auf " + S + " an";
    }
    if (language == "jp") {
        return lower + "の" + L + "を参照してください";
    }
    if (language == "pt") {
        return "Visualizar " + L + " no " + S;
    }
    return "View " + L + " on " + S;
}

std::string KanjiPanelCaptions::SuspendCaption(std::string_view language, bool suspended,
                                               std::string_view date, int days) {
    const std::string n = std::to_string(days);
    if (language == "ar") {
        // The day count goes through the fixer together with its words, while the date is joined
        // in front of text that is already fixed.
        return suspended ? std::string(date) + Arabic("إيقاف التعليق - معلق حتى: ")
                         : Arabic("تعليق لمدة " + n + "أيام");
    }
    const ListCaptions& row = ListCaptionsOf(language);
    if (!suspended) {
        return row.notSuspended.With(n);
    }
    // A real date gets a suffix inside the brackets, but the placeholder does not: "N/A" gives
    // "停止しない (N/A)", and 5/1 gives "停止しない (5/1まで延期)".
    if (language == "jp") {
        return row.suspended.With(date == "N/A" ? std::string(date)
                                                : std::string(date) + "まで延期");
    }
    return row.suspended.With(date);
}

// The caption names what a press will do, not the present state: an included kanji gets the text
// that offers to exclude it.
std::string KanjiPanelCaptions::ExcludeCaption(std::string_view language, bool included) {
    if (language == "ar") {
        return Arabic(included ? "استبعاد من اللعبة" : "تضمين في اللعبة");
    }
    const ListCaptions& row = ListCaptionsOf(language);
    return std::string(included ? row.included : row.notIncluded);
}

}  // namespace zorvane
