<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Fuel-flap cover</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Virtual tuning</span></header>
<h1>Choose a fuel-flap cover</h1>
<p>Click a design: it is placed above the left wheel. You can then move it onto your car’s fuel flap.</p>
<div class="catalogue three">
<a class="item" href="app:trape_alu_course.bmp_" title="Racing alloy"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/trappe/alu_course.bmp" width="52" height="52" alt=""></span><span>Racing alloy</span></a>
<a class="item" href="app:trape_carbone.bmp_" title="Carbon"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/trappe/carbone.bmp" width="52" height="52" alt=""></span><span>Carbon</span></a>
<a class="item" href="app:trape_chrome.bmp_" title="Chrome"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/trappe/chrome.bmp" width="52" height="52" alt=""></span><span>Chrome</span></a>
<a class="item" href="app:trape_rouge_anodise.bmp_" title="Red anodised"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/trappe/rouge_anodise.bmp" width="52" height="52" alt=""></span><span>Red anodised</span></a>
<a class="item" href="app:trape_noir_mat.bmp_" title="Matte black"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/trappe/noir_mat.bmp" width="52" height="52" alt=""></span><span>Matte black</span></a>
</div>

<div class="footer-links"><a class="link" href="index_ok_en.php">← Back to the menu</a></div>
</body>
</html>
