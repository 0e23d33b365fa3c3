/*
 * Moves game data between JSON text, the Base64 binary form and cipher text. EncryptJSON goes one
 * way, by parsing, packing and enciphering, and DecryptAndWriteToDisk goes back and leaves
 * readable JSON in a file. Experiment runs the same steps on a small tree built in place and then
 * on a given sample, and collects what it sees as log lines. All of them use the one password
 * given to the constructor.
 */
#include "src/devtools/JSONTest.h"

#include "src/devtools/LanguageScriptTest.h"
#include "src/language/DBManager.h"
#include "src/language/JSONNode.h"

#include <fmt/format.h>

#include <deque>

namespace zorvane {

CipherResult JSONTest::Decrypt(std::string_view toDecrypt) const {
    return DBManager::Decrypt(toDecrypt, obfuscKey);
}

CipherResult JSONTest::Encrypt(std::string_view toEncrypt) const {
    // Enciphering goes straight to AES; the older form matters for reading alone.
    return AES::Encrypt(toEncrypt, obfuscKey);
}

bool JSONTest::DecryptAndWriteToDisk(std::string_view testEncrypted, const std::string& filename,
                                     std::string& error) const {
    const CipherResult plain = Decrypt(testEncrypted);
    if (!plain.ok) {
        error = "does not decrypt: " + plain.error;
        return false;
    }
    // The Base64 form is tried first and plain JSON text second, so tree.error in the message
    // below comes from the second attempt.
    JSONReadResult tree = JSONNode::LoadFromBase64(plain.text);
    if (!tree.node) {
        tree = JSONNode::Parse(plain.text);
    }
    if (!tree.node) {
        // The deciphered text stays out of the message: it may be a player's save.
        error = fmt::format(
            "JSON exception from LoadPrefsFromRawJSON: rawJSON of {} characters; "
            "error: {}",
            plain.text.size(), tree.error);
        return false;
    }
    return output.Write(filename + ".txt", tree.node->ToString());
}

std::optional<std::string> JSONTest::EncryptJSON(std::string_view toEncrypt,
                                                 std::string& error) const {
    const JSONReadResult tree = JSONNode::Parse(toEncrypt);
    if (!tree.node) {
        error = "not JSON: " + tree.error;
        return std::nullopt;
    }
    // The tree is packed before it is enciphered, which is the form DecryptAndWriteToDisk tries
    // first. SaveToBase64 gets the address of error, so the failure branch has nothing to set.
    const std::optional<std::string> base64 = tree.node->SaveToBase64(&error);
    if (!base64) {
        return std::nullopt;
    }
    const CipherResult cipher = Encrypt(*base64);
    if (!cipher.ok) {
        error = cipher.error;
        return std::nullopt;
    }
    return cipher.text;
}

// Works in stages that feed each other: build a tree, print and parse it, rebuild the queue from
// the parsed copy, compare the sizes of the stored forms, then repeat the packing with the
// deciphered sample. The order of the log lines follows these stages.
std::vector<std::string> JSONTest::Experiment(std::string_view enciphered) const {
    std::vector<std::string> log;
    std::deque<int> queue;
    for (int v = 0; v <= 6; ++v) {
        queue.push_back(v);
    }
    log.push_back(fmt::format("Peek: {}", queue.front()));
    const JSONNode gameData = JSONNode::NewObject();
    const JSONNode data = JSONNode::NewObject();
    const JSONNode kanjiQueue = JSONNode::NewObject();
    const JSONNode indexQueue = JSONNode::NewArray();
    const JSONNode sampleArray = JSONNode::NewArray();
    const JSONNode kanjiBlocks = JSONNode::NewArray();
    // The children are attached while still empty and filled through their own handles afterwards,
    // so the text made below depends on a handle and its place in the tree being the same node.
    gameData.Add("data", data);
    data.Add("kanjiQueue", kanjiQueue);
    kanjiQueue.Add("indexQueue", indexQueue);
    for (const int v : queue) {
        const JSONNode item = JSONNode::NewObject();
        item.Add("kanjiIndex", JSONNode::FromInt(v));
        indexQueue.Add(item);
        log.push_back(fmt::format("To JSON from Queue: {}", v));
    }
    data.Add("sampleArray", sampleArray);
    data.Add("kanjiBlocks", kanjiBlocks);
    for (int p = 0; p < 5; ++p) {
        // The values run from 100 to 104, so element 2, which is logged before and after the
        // parse, should read 102 both times.
        sampleArray.Add(JSONNode::FromInt(p + 100));
        const JSONNode block = JSONNode::NewObject();
        block["kanjiBlock"]["componentCount"].SetInt(p);
        // True for blocks 0, 2 and 4.
        block["kanjiBlock"]["isPoweredUp"].SetBool(p % 2 == 0);
        kanjiBlocks.Add(block);
    }
    data["foo"].SetBool(false);
    data["bar"].SetValue("blah");
    const std::string text = gameData.ToString();
    log.push_back(text);
    log.push_back(fmt::format("{}", sampleArray[2].AsInt()));
    log.push_back(data["foo"].AsBool() ? "it's true" : "it's false");
    // An empty object stands in when the text does not parse, so the lookups below still have a
    // node to work on.
    const JSONNode parsed = JSONNode::Parse(text).node.value_or(JSONNode::NewObject());
    log.push_back(fmt::format("{}", parsed["data"]["sampleArray"][2].AsInt()));
    const JSONNode blocks = parsed["data"]["kanjiBlocks"];
    log.push_back(fmt::format("Array Count = {}", parsed["data"]["sampleArray"].Count()));
    for (int i = 0; i < blocks.Count(); ++i) {
        log.push_back(fmt::format("Array[{}]-->{}, {}", i,
                                  blocks[i]["kanjiBlock"]["componentCount"].AsInt(),
                                  blocks[i]["kanjiBlock"]["isPoweredUp"].AsBool()));
    }
    // Refilled from the parsed tree in array order, so the numbers 0 to 6 should leave it in the
    // order they went in.
    std::deque<int> back;
    const JSONNode readQueue = parsed["data"]["kanjiQueue"]["indexQueue"];
    for (int i = 0; i < readQueue.Count(); ++i) {
        back.push_back(readQueue[i]["kanjiIndex"].AsInt());
        log.push_back(fmt::format("From JSON Array to list for queue: {}", back.back()));
    }
    // front() on an empty deque is undefined, hence the 0 when nothing was read back.
    log.push_back(fmt::format("Peek: {}", back.empty() ? 0 : back.front()));
    for (const int v : back) {
        log.push_back(fmt::format("Queue OUT: {}", v));
    }
    // The lengths logged next set the packed form against the raw JSON text, first as they are and
    // then enciphered.
    const std::string b = gameData.SaveToBase64().value_or("");
    log.push_back("JSON64: " + b);
    log.push_back(fmt::format("rawJson length={}", text.size()));
    log.push_back(fmt::format("b64 length={}", b.size()));
    log.push_back(fmt::format("encrypted b64 length={}", Encrypt(b).text.size()));
    log.push_back(fmt::format("encrypted rawjson length={}", Encrypt(text).text.size()));
    const JSONReadResult fromBase64 = JSONNode::LoadFromBase64(b);
    // Without a readable packed form the run ends here, and the sample is not tried.
    if (!fromBase64.node) {
        log.push_back("JSON exception from LoadPrefsFromRawJSON: rawJSON=" + b +
                      "; error: " + fromBase64.error);
        return log;
    }
    log.push_back("B64:\n" + fromBase64.node->ToString());
    const CipherResult sample = Decrypt(enciphered);
    log.push_back("rawsample=" + sample.text);
    log.push_back(fmt::format("encrypted length = {}; raw length = {}", enciphered.size(),
                              sample.text.size()));
    // A sample that is not JSON text becomes an empty object, and the timings below then measure
    // that.
    const JSONNode sampleTree = JSONNode::Parse(sample.text).node.value_or(JSONNode::NewObject());
    std::string sample64;
    log.push_back(fmt::format("Time to save to base 64 = {}",
                              LanguageScriptTest::Time([&] {
                                  // The timed call also fills sample64, which the later steps log
                                  // and load, so it has to run before them.
                                  sample64 = sampleTree.SaveToBase64().value_or("");
                              }) / 1e7));
    log.push_back(fmt::format("Time to save to string = {}", LanguageScriptTest::Time([&] {
                                                                 (void)sampleTree.ToString();
                                                             }) / 1e7));
    log.push_back(sample64);
    const JSONReadResult again = JSONNode::LoadFromBase64(sample64);
    // Shows the tree that went through the packed form, or the one from before it when loading
    // fails.
    log.push_back(again.node ? again.node->ToString() : sampleTree.ToString());
    log.push_back(Encrypt(testToEncrypt_trial).text);
    log.push_back(Encrypt(testToEncrypt).text);
    return log;
}

}  // namespace zorvane
