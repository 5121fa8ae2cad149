SaveComparison { component: "CloudPopup" }
