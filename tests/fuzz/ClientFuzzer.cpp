/*
 * Drives a client over a simulated network with datagrams made from the fuzzer's input, looking
 * for crashes and hangs. While input remains, a turn moves the time on by up to 3 seconds and then
 * delivers a few datagrams to a port.
 */
#include "fuzz/FuzzedTraffic.h"
#include "net/codec/Frame.h"
#include "net/support/Recorder.h"
#include "net/support/VirtualNetwork.h"

using namespace socketplugin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The order of these declarations matters: the client is destroyed first, while the recorder
    // and the network it uses still exist.
    VirtualNetwork network;
    Recorder heard;
    ShareNetWork client({}, network.makePlatform());
    heard.listenTo(client.session.itsMessenger);
    client.center.callinitialize(&heard);
    // Leaves a message waiting, so that a fuzzed acknowledgement can have something to match.
    client.center.calllogout("something to acknowledge");

    const auto serverFrame = [&input](const Bytes& payload) {
        Message message(ServerCommand{
            input.PickValueInArray<std::uint8_t>({1, 2, 3, 4, 5, 10, 50, 51, 52, 53, 54, 60, 97, 127})});
        message.buffer_data = BufferData(payload);
        message.setIDAck(input.ConsumeIntegral<std::int8_t>());
        message.timestamp = input.ConsumeIntegral<std::int64_t>();
        return writeServerFrame(message);
    };
    while (input.remaining_bytes() > 0) {
        network.advance(std::chrono::seconds(input.ConsumeIntegralInRange(0, 3)));
        const auto port = input.ConsumeIntegralInRange<std::uint16_t>(1, network.latestPort());
        for (const Bytes& datagram :
             fuzzedDatagrams(input, input.ConsumeIntegral<std::int8_t>(), serverFrame)) {
            network.deliver(port, datagram);
        }
    }
    network.settle();
    return 0;
}
