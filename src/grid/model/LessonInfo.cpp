/*
 * Turns a lesson's literals into kanji while keeping their order and number, so two unknown
 * literals give kanji 1 twice.
 */
#include "src/grid/model/LessonInfo.h"

#include "engine/core/Log.h"

namespace zorvane {

std::vector<Kanji> LessonInfo::GetLessonKanji() const {
    std::vector<Kanji> kanji;
    kanji.reserve(lessonKanji.size());
    for (const std::string& literal : lessonKanji) {
        Kanji k(literal);
        if (k.Index() == 0) {
            LOG_ERROR(TextbookController, "{} is not a valid kanji for textbook lesson.", literal);
            k = Kanji(1);
        }
        kanji.push_back(std::move(k));
    }
    return kanji;
}

}  // namespace zorvane
