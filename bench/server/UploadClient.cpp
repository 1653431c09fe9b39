// Load and fault client for pelltor-scored: N parallel clients each send M
// game-like uploads with unique names to a loopback server and append the
// name of every upload the server accepted (HTTP 200) to an output file, one
// line each, written before the next upload starts. A fault script compares
// that file with the database afterwards.
//
//   pelltor-upload-client PORT CLIENTS UPLOADS TAG OUTFILE

#include <httplib.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "highscore/ScoreProof.h"

namespace {

// Percent-encodes every byte except ASCII letters and digits, with upper-case hex digits: a space
// becomes %20 and byte 0xE9 becomes %E9. Each byte is taken as unsigned so high bytes give indices
// 0..15 into the hex table.
std::string Encode(const std::string& strText) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string strOut;
    for (const char c : strText) {
        const auto nByte = static_cast<unsigned char>(c);
        if ((nByte >= 'a' && nByte <= 'z') || (nByte >= 'A' && nByte <= 'Z') ||
            (nByte >= '0' && nByte <= '9')) {
            strOut += c;
        } else {
            strOut += '%';
            strOut += Hex[nByte >> 4];
            strOut += Hex[nByte & 15];
        }
    }
    return strOut;
}

// Builds the GET target of one upload. The checksum is computed over the plain name, score, date,
// time and comment before any encoding, so the server must recompute it from decoded values. The
// time is read on each call, so every upload carries the moment it was built.
std::string UploadTarget(const std::string& strName, int nScore) {
    std::array<int, TargetKindCount> nAppeared{};
    std::array<int, TargetKindCount> nKilled{};
    nAppeared[6] = 10;
    nKilled[6] = 10;
    const std::string strDate = "December 15, 2026";
    const std::string strComment = "load \xe9 test";
    const auto nTime = static_cast<uint32_t>(std::time(nullptr));
    const uint32_t nProof = ComputeProofValue(strName, nScore, strDate, nTime, strComment);
    return "/cgi-bin/pelltor.cgi?game_title=pelltor&game_author=qv&return_type=PLAIN&my_name=" +
           Encode(strName) + "&my_score=" + std::to_string(nScore) + "&date=" + Encode(strDate) +
           "&time=" + std::to_string(nTime) + "&checksum=" + std::to_string(nProof) +
           "&comment=" + Encode(strComment) +
           "&stats=" + Encode(BuildStats(nAppeared, nKilled, 3, 1, 12)) + "&mouseacc=2";
}

} // namespace

int main(int argc, char** argv) {
    // A wrong argument count exits with 2, an output file that cannot be opened with 1.
    if (argc != 6) {
        std::fputs("usage: pelltor-upload-client PORT CLIENTS UPLOADS TAG OUTFILE\n", stderr);
        return 2;
    }
    // std::stoi throws on a non-numeric argument, and the uncaught exception ends the program.
    const int nPort = std::stoi(argv[1]);
    const int nClients = std::stoi(argv[2]);
    const int nUploads = std::stoi(argv[3]);
    const std::string strTag = argv[4];
    // Append mode keeps names written by earlier runs into the same file.
    FILE* pOut = std::fopen(argv[5], "a");
    if (!pOut) {
        std::perror(argv[5]);
        return 1;
    }

    std::mutex outMutex;
    std::atomic<int> nAccepted{0};
    std::atomic<int> nRefused{0};
    std::atomic<int> nFailed{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < nClients; ++c) {
        // Each thread captures its index c by value and the counters, file and settings by
        // reference, and keeps one keep-alive connection of its own.
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", nPort);
            client.set_keep_alive(true);
            client.set_connection_timeout(5);
            client.set_read_timeout(10);
            for (int i = 0; i < nUploads; ++i) {
                // Names have the form TAG-client-upload, e.g. run-2-5, unique across threads and
                // across runs with different tags.
                const std::string strName =
                    strTag + "-" + std::to_string(c) + "-" + std::to_string(i);
                const auto result = client.Get(UploadTarget(strName, 1 + i % 40).c_str());
                // No result means the request failed or timed out; any status other than 200
                // counts as refused. Neither case writes a name.
                if (!result) {
                    ++nFailed;
                    continue;
                }
                if (result->status != 200) {
                    ++nRefused;
                    continue;
                }
                ++nAccepted;
                // The lock serialises writes to the shared file, and the flush hands each accepted
                // name to the file before this thread sends its next upload.
                const std::lock_guard lock(outMutex);
                std::fprintf(pOut, "%s\n", strName.c_str());
                std::fflush(pOut);
            }
        });
    }
    for (std::thread& client : clients)
        client.join();
    std::fclose(pOut);
    // The counts are read only after every thread has joined.
    std::printf("accepted %d refused %d failed %d\n", nAccepted.load(), nRefused.load(),
                nFailed.load());
    return 0;
}
