/*
 * Runs a game server on a hand-driven clock against requests made from the fuzzer's input. Two
 * devices join first; then each turn delivers datagrams from one sender, moves the clock and ticks
 * the server. What the server sends goes through a callback that aborts on a datagram that does
 * not parse and remembers message ids, which later requests may acknowledge.
 */
#include <cstdlib>

#include "fuzz/FuzzedTraffic.h"
#include "net/codec/Compose.h"
#include "net/codec/Frame.h"
#include "server/GameServer.h"
#include "server/support/ManualClock.h"

using namespace socketplugin;

namespace {

/// Most of the server is reached only from within a match, which a fuzzer takes long to arrange.
void startMatch(server::GameServer& game, std::uint8_t type) {
    for (const char* device : {"a", "b"}) {
        Message join = compose(ClientCommand::JoinMatch, device, 0, 0, std::int64_t{1000}, type, 0, 0);
        join.setIDAck(0);
        for (const Datagram& datagram : cutIntoDatagrams(writeClientFrame(join, 0), 0))
            game.receive({0, 1}, datagram);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    ManualClock clock;
    // Declared before the server, as is the clock, so that both outlive it; its callback writes to
    // this list.
    std::vector<std::int32_t> idsSent;
    server::GameServer game(clock, {}, std::chrono::seconds(5),
                            [&idsSent](server::Address, ByteView datagram) {
                                const auto packet = Packet::parse(datagram);
                                if (!packet) std::abort();
                                if (packet->messageId >= 0 && packet->id == 1)
                                    idsSent.push_back(packet->messageId);
                            });

    startMatch(game, input.ConsumeBool());

    // A few devices, so that their requests meet, and acknowledgements of what the server has really sent.
    std::int32_t latestId = 0;
    const auto clientFrame = [&](const Bytes& fields) {
        using enum ClientCommand;
        const ClientCommand command =
            input.PickValueInArray({JoinMatch, Login, Logout, LeaveMatch, ChangeName, PutScore, UsingItem,
                                    BeHit, Chat, Ack, Keepalive});
        // The check for an empty list must come first, since size() - 1 would wrap around to a
        // huge index.
        Message message =
            command == Ack && !idsSent.empty()
                ? compose(command, idsSent[input.ConsumeIntegralInRange<std::size_t>(0, idsSent.size() - 1)])
                : compose(command, input.PickValueInArray({"a", "b", "c", "d"}));
        message.buffer_data.write(fields);
        // Ids rise by one, less 0 to 3, so the server also meets repeated and late ones: the fifth
        // request may carry 2, 3, 4 or 5.
        message.setIDAck(++latestId - input.ConsumeIntegralInRange(0, 3));
        return writeClientFrame(message, 0);
    };
    while (input.remaining_bytes() > 0) {
        // Two values by four ports make eight possible senders, few enough for requests to come
        // from the same one again.
        const server::Address from{input.ConsumeBool(), input.ConsumeIntegralInRange<std::uint16_t>(1, 4)};
        for (const Bytes& datagram :
             fuzzedDatagrams(input, input.ConsumeIntegral<std::int8_t>(), clientFrame)) {
            game.receive(from, datagram);
        }
        clock.time += std::chrono::seconds(input.PickValueInArray({0, 0, 1, 3, 15}));
        // The date may jump back a day, while the time above only stands still or moves on.
        clock.date += std::chrono::days(input.PickValueInArray({0, 0, 0, 0, 0, 1, 2, -1}));
        game.tick();
    }
    return 0;
}
