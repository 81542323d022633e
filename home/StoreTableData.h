/*
 * Describes one store row and ties each JSON field name to the member it fills.
 */
#pragma once
#include "records/JsonBase.h"

// A row of "Table/store", keyed by `stringID`.
struct StoreTableData : Zel::JsonBase {
    int Type = 0;  // 1 special offer, 2 daily free gift, 3 pack
    // The id of a language text, not the title itself.
    int PanelTitle = 0;
    int CoinNumber = 0;
    int DiamondNumber = 0;
    float Dollar = 0;
    // Shown only on special offers, beside Dollar.
    float OriginPrice = 0;
    int ProductType = 0;

    static constexpr auto JsonFields() {
        using R = StoreTableData;
        // A new member is not mapped until it has an entry here.
        return jsonmap::Fields(
            Zel::JsonBase::JsonFields(), jsonmap::Field{"Type", &R::Type}, jsonmap::Field{"PanelTitle", &R::PanelTitle},
            jsonmap::Field{"CoinNumber", &R::CoinNumber}, jsonmap::Field{"DiamondNumber", &R::DiamondNumber},
            jsonmap::Field{"Dollar", &R::Dollar}, jsonmap::Field{"OriginPrice", &R::OriginPrice},
            jsonmap::Field{"ProductType", &R::ProductType});
    }
};
