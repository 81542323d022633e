#pragma once
// The blend sums of the in-memory screen, one pixel at a time and (with SSE2) four at a time;
// both give the same bytes, so a picture blends alike on every path. Inline, since they run
// inside every row loop; for the renderer's files only.
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Color.h"

namespace engine::blend {

// x * y / 255 rounded down, for x, y in 0..255, as SDL's blended fill computes it.
inline unsigned Mul255(unsigned x, unsigned y) { return (x * y * 32897u) >> 23; }

// dst = src * a / 255 + dst * (255 - a) / 255 per colour, alpha a + dst.a * (255 - a) / 255; the
// sums give the source at alpha 255 and the destination at 0, so no pixel needs a branch. A tint
// first scales the source, each channel rounded down: BlendRow of the tinted source is the
// tinted blend, and an opaque run under an opaque tint is the tinted source itself.
inline void BlendPixel(Color32& q, Color32 s) {
    const unsigned a = s.a, ia = 255 - a;
    q.r = static_cast<std::uint8_t>((s.r * a + q.r * ia) / 255u);
    q.g = static_cast<std::uint8_t>((s.g * a + q.g * ia) / 255u);
    q.b = static_cast<std::uint8_t>((s.b * a + q.b * ia) / 255u);
    q.a = static_cast<std::uint8_t>(a + q.a * ia / 255u);
}

inline Color32 Tinted(Color32 s, unsigned mr, unsigned mg, unsigned mb, unsigned ma) {
    return {static_cast<std::uint8_t>(s.r * mr / 255u), static_cast<std::uint8_t>(s.g * mg / 255u),
            static_cast<std::uint8_t>(s.b * mb / 255u), static_cast<std::uint8_t>(s.a * ma / 255u)};
}

#if defined(__SSE2__)
// Four pixels at a time in 16-bit lanes. v / 255 for v up to 255 * 255 is (v + 1 + (v >> 8)) >> 8,
// exactly, so these give the very bytes of the one-pixel sums above.
inline __m128i Div255(__m128i v) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(1)), _mm_srli_epi16(v, 8)), 8);
}

// The blend of two pixels' widened source over their widened destination.
inline __m128i Blend2(__m128i s, __m128i d) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // The source's alpha lane as 255: a * 255 / 255 is a, so one sum serves every lane.
    const __m128i s255 = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    return Div255(_mm_add_epi16(_mm_mullo_epi16(s255, a), _mm_mullo_epi16(d, ia)));
}

template <bool kTint>
inline void BlendRows4(Color32* o, const Color32* p, int n, __m128i m) {
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + x));
        __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
        if constexpr (kTint) slo = Div255(_mm_mullo_epi16(slo, m)), shi = Div255(_mm_mullo_epi16(shi, m));
        const __m128i lo = Blend2(slo, _mm_unpacklo_epi8(d, zero));
        const __m128i hi = Blend2(shi, _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + x), _mm_packus_epi16(lo, hi));
    }
    const unsigned mr = kTint ? static_cast<unsigned>(_mm_extract_epi16(m, 0)) : 255u;
    const unsigned mg = kTint ? static_cast<unsigned>(_mm_extract_epi16(m, 1)) : 255u;
    const unsigned mb = kTint ? static_cast<unsigned>(_mm_extract_epi16(m, 2)) : 255u;
    const unsigned ma = kTint ? static_cast<unsigned>(_mm_extract_epi16(m, 3)) : 255u;
    for (; x < n; ++x) BlendPixel(o[x], kTint ? Tinted(p[x], mr, mg, mb, ma) : p[x]);
}
#endif

inline void BlendRow(Color32* o, const Color32* p, int n) {
#if defined(__SSE2__)
    BlendRows4<false>(o, p, n, _mm_setzero_si128());
#else
    for (int x = 0; x < n; ++x) BlendPixel(o[x], p[x]);
#endif
}

inline void BlendRowTinted(Color32* o, const Color32* p, int n, unsigned mr, unsigned mg, unsigned mb, unsigned ma) {
#if defined(__SSE2__)
    const auto w = [](unsigned v) { return static_cast<short>(v); };
    BlendRows4<true>(o, p, n, _mm_set_epi16(w(ma), w(mb), w(mg), w(mr), w(ma), w(mb), w(mg), w(mr)));
#else
    for (int x = 0; x < n; ++x) BlendPixel(o[x], Tinted(p[x], mr, mg, mb, ma));
#endif
}

// An opaque run under an opaque tint: nothing of the destination shows.
inline void TintRow(Color32* o, const Color32* p, int n, unsigned mr, unsigned mg, unsigned mb) {
#if defined(__SSE2__)
    BlendRowTinted(o, p, n, mr, mg, mb, 255);
#else
    for (int x = 0; x < n; ++x) o[x] = Tinted(p[x], mr, mg, mb, 255);
#endif
}

// dst = dst * (255 - a) / 255 + src * a / 255, each product rounded down; `pre` holds the second
// products, alpha a in the alpha channel.
inline void FillRow(Color32* row, int n, unsigned ia, Color32 pre) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), k = _mm_set1_epi16(static_cast<short>(ia));
    const __m128i add = _mm_set_epi16(pre.a, pre.b, pre.g, pre.r, pre.a, pre.b, pre.g, pre.r);
    for (; x + 4 <= n; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i lo = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), k)), add);
        const __m128i hi = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), k)), add);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) {
        Color32& o = row[x];
        o.r = static_cast<std::uint8_t>(Mul255(ia, o.r) + pre.r);
        o.g = static_cast<std::uint8_t>(Mul255(ia, o.g) + pre.g);
        o.b = static_cast<std::uint8_t>(Mul255(ia, o.b) + pre.b);
        o.a = static_cast<std::uint8_t>(Mul255(ia, o.a) + pre.a);
    }
}

}  // namespace engine::blend
