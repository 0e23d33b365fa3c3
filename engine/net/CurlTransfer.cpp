/*
 * Configures a curl easy handle in the constructor, gathers the reply through static callbacks
 * while curl runs it, and turns curl's result code into an HttpResponse in Finish. Curl holds
 * `this` and pointers into the object's own buffers, so the object has to outlive the transfer.
 * SetBody runs before SetHeaders because both append to headerList, which curl gets once it is
 * complete. The shared HttpTransferState is the link to the main thread: a cancel is read from it
 * and progress is posted through it.
 */
#include "engine/net/CurlTransfer.h"

#include "engine/core/AsciiSpace.h"
#include "engine/core/MainThread.h"

#include <string_view>

namespace engine {
namespace {

constexpr long kMaxRedirects = 10;

}  // namespace

CurlTransfer::CurlTransfer(const HttpRequest& request, std::shared_ptr<HttpTransferState> state)
    : easy(curl_easy_init()), state(std::move(state)) {
    // Without a handle no option is set: Handle() stays null and SetupError() gives the reason.
    if (easy == nullptr) {
        setupError = "could not create a transfer";
        return;
    }
    SetAddress(request.url, request.followRedirects);
    SetCallbacks();
    SetLimits(request);
    SetBody(request);
    SetHeaders(request);
}

CurlTransfer::~CurlTransfer() {
    if (easy != nullptr) {
        // The handle goes first, since it still refers to the header list; curl does not copy that
        // list.
        curl_easy_cleanup(easy);
    }
    curl_slist_free_all(headerList);
}

// Only http and https, also after redirects; TLS peers and host names are always verified.
void CurlTransfer::SetAddress(const std::string& url, bool followRedirects) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // "" offers every coding this curl decodes (gzip, deflate, ...) and decodes the body.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
}

void CurlTransfer::SetCallbacks() {
    // Keeps curl from using signals for its timeouts, which is unsuitable off the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    // Also without a progress callback: it is where a cancel ends a running transfer.
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    // Read once here, so OnProgress posts nothing to the main thread when nobody listens.
    reportsProgress = static_cast<bool>(state->onProgress);
}

// A timeout of zero or less leaves curl's own default in place, and the low-speed check needs both
// its byte rate and its time.
void CurlTransfer::SetLimits(const HttpRequest& request) {
    if (request.connectTimeout.count() > 0) {
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(request.connectTimeout.count()));
    }
    if (request.timeout.count() > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    }
    if (request.lowSpeedBytes > 0 && request.lowSpeedTime.count() > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(request.lowSpeedBytes));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                         static_cast<long>(request.lowSpeedTime.count()));
    }
    // The announced length is refused at once; the decoded body is counted as it arrives.
    maxBodyBytes = request.maxBodyBytes;
    // With a limit of 0 curl checks no announced length, but OnBody still ends the transfer at the
    // first byte.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    if (request.auth) {
        curl_easy_setopt(easy, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(easy, CURLOPT_USERNAME, request.auth->user.c_str());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, request.auth->password.c_str());
    }
}

// Setting POSTFIELDS is what makes the request a POST; with neither kind of form the early return
// leaves curl's default GET.
void CurlTransfer::SetBody(const HttpRequest& request) {
    if (const auto* form = std::get_if<UrlEncodedForm>(&request.body)) {
        postBody = form->Encode();
    } else if (const auto* multipart = std::get_if<MultipartForm>(&request.body)) {
        // Chosen once, because the encoded parts and the generated Content-Type both use it. A
        // Content-Type given by the caller replaces the generated one.
        const std::string boundary = multipart->ChooseBoundary();
        const std::vector<uint8_t> encoded = multipart->Encode(boundary);
        postBody.assign(encoded.begin(), encoded.end());
        if (!request.headers.Has("Content-Type")) {
            headerList = curl_slist_append(
                headerList, ("Content-Type: " + MultipartForm::ContentType(boundary)).c_str());
        }
    } else {
        return;
    }
    // The explicit size lets a multipart body contain zero bytes. Curl keeps only the pointer, so
    // postBody must not change until the transfer ends.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postBody.data());
    // Large bodies would otherwise wait for "100 Continue", which many servers never send.
    if (!request.headers.Has("Expect")) {
        // A name with nothing after the colon tells curl to leave out the header it would add
        // itself.
        headerList = curl_slist_append(headerList, "Expect:");
    }
}

void CurlTransfer::SetHeaders(const HttpRequest& request) {
    for (const HttpHeader& header : request.headers) {
        // "Name:" would remove the header; "Name;" is curl's way to send it empty.
        const std::string line =
            header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        headerList = curl_slist_append(headerList, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
}

// Call it once, as it moves the response out. CURLE_OK only means that a reply arrived whole: a
// 404 comes through here as HttpError, with its status line as the error text and its body kept.
HttpResponse CurlTransfer::Finish(CURLcode code) {
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (code == CURLE_OK) {
        if (response.status >= 400) {
            response.outcome = HttpOutcome::HttpError;
            response.error =
                statusLine.empty() ? "HTTP " + std::to_string(response.status) : statusLine;
        } else {
            response.outcome = HttpOutcome::Success;
        }
        return std::move(response);
    }
    response.outcome = code == CURLE_OPERATION_TIMEDOUT    ? HttpOutcome::Timeout
                       : code == CURLE_ABORTED_BY_CALLBACK ? HttpOutcome::Cancelled
                                                           : HttpOutcome::ConnectionError;
    // The buffer starts zeroed, so an empty one means curl wrote no details and the general text
    // for the code is used.
    response.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
    // A refusal by OnBody reaches this point as a plain write error, so the flag is what tells it
    // apart; the outcome stays ConnectionError.
    if (bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the reply is larger than " + std::to_string(maxBodyBytes) + " bytes";
    }
    response.body.clear();  // a broken-off body is not worth handing on
    return std::move(response);
}

// Returning less than was given ends the transfer.
size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    auto& body = transfer.response.body;
    const size_t length = size * count;
    // Compared with the room left, which cannot wrap below zero because each accepted piece
    // fitted. With a limit of 100 and 90 bytes held, a piece of 16 exceeds the 10 left and is
    // refused whole.
    if (length > transfer.maxBodyBytes - body.size()) {
        transfer.bodyTooLarge = true;
        return 0;
    }
    body.insert(body.end(), data, data + length);
    return length;
}

// A status line starts a new reply (after a redirect or "100 Continue"): only the last counts.
size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // The data has an explicit length rather than a terminating zero; trimming drops the line
    // ending, so the blank line closing the headers matches neither branch.
    const std::string_view line = AsciiSpace::Trim(std::string_view(data, size * count));
    if (line.starts_with("HTTP/")) {
        transfer.statusLine = line;
        // Only the first colon splits the line, so a value such as a URL keeps its own colons.
        transfer.response.headers = {};
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        transfer.response.headers.Add(std::string(AsciiSpace::Trim(line.substr(0, colon))),
                                      std::string(AsciiSpace::Trim(line.substr(colon + 1))));
    }
    return size * count;
}

int CurlTransfer::OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t,
                             curl_off_t) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    if (transfer.state->cancelled) {
        // Curl then ends with CURLE_ABORTED_BY_CALLBACK, which Finish maps to Cancelled.
        return 1;  // ends the transfer now rather than at its next turn
    }
    // Curl calls this repeatedly even when nothing new has come, so only a changed count is
    // posted. The count starts at -1, which lets the first call report 0 bytes.
    if (transfer.reportsProgress && received != transfer.reported) {
        transfer.reported = received;
        const HttpProgress progress{static_cast<uint64_t>(received), static_cast<uint64_t>(total)};
        // Captures the shared state and not the transfer, which may be gone by the time the main
        // thread runs this.
        MainThread::Post([state = transfer.state, progress] { state->Report(progress); });
    }
    return 0;
}

}  // namespace engine
