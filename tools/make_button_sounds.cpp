// Writes the placeholder GUI sounds under game/Assets/Audio/Effect/GUI/Button as Ogg Vorbis:
// ButtonClick.ogg (a short bright tick) and GraveButton.ogg (a low knock, for a dialog opening).
// Build and run from the repository root (needs libvorbis-dev):
//   g++ -O2 -o /tmp/make_button_sounds tools/make_button_sounds.cpp -lvorbisenc -lvorbis -logg -lm
//   /tmp/make_button_sounds
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

// A decaying tone with a touch of noise at its start.
std::vector<float> Tone(double seconds, double freq, double decay, double noise) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    unsigned seed = 12345;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        seed = seed * 1103515245u + 12345u;
        double n = (double((seed >> 8) & 0xffff) / 32768.0 - 1.0) * noise * std::exp(-t * 200);
        s[i] = float((std::sin(2 * M_PI * freq * t) + n) * 0.6 * std::exp(-t * decay));
    }
    return s;
}

bool WriteOgg(const char* path, const std::vector<float>& samples) {
    FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, kRate, 0.4f) != 0) return false;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_packet header, comm, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    while (ogg_stream_flush(&os, &og)) {
        std::fwrite(og.header, 1, og.header_len, out);
        std::fwrite(og.body, 1, og.body_len, out);
    }
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        size_t n = std::min<size_t>(1024, samples.size() - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            for (size_t i = 0; i < n; ++i) buf[0][i] = samples[pos + i];
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    std::fwrite(og.header, 1, og.header_len, out);
                    std::fwrite(og.body, 1, og.body_len, out);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    std::fclose(out);
    return true;
}

}  // namespace

int main() {
    const char* dir = "game/Assets/Audio/Effect/GUI/Button/";
    std::string click = std::string(dir) + "ButtonClick.ogg";
    std::string grave = std::string(dir) + "GraveButton.ogg";
    if (!WriteOgg(click.c_str(), Tone(0.08, 1800, 60, 0.5)) ||
        !WriteOgg(grave.c_str(), Tone(0.35, 140, 12, 0.8))) {
        std::fprintf(stderr, "could not write under %s (run from the repository root)\n", dir);
        return 1;
    }
    return 0;
}
