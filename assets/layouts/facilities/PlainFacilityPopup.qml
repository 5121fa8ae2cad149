import kit

FacilitySheet { component: "FacilityBasePopup" }
